/*
 * Converts single words to numbers or to values from a table, throwing an Error at the caller's
 * location for a word it cannot convert.
 */
#pragma once

#include "bake/driver/error.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace bake::audio {

inline double numberOf(std::string_view word, const Location& where) {
    double number = 0;
    // The whole word has to be used up: "12px" stops at the p and is refused, as is an empty word.
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (failure != std::errc() || end != word.data() + word.size())
        throw Error(where, "\"" + std::string(word) + "\" is not a number");
    return number;
}

template <class T>
using Named = std::pair<std::string_view, T>;

/// `kind` says what the table holds, for the error that an unknown name is.
template <class T, size_t N>
T lookUp(const Named<T> (&table)[N], std::string_view name, const std::string& kind, const Location& where) {
    for (const auto& [known, value] : table)
        if (known == name)
            return value;
    throw Error(where, "unknown " + kind + " \"" + std::string(name) + "\"");
}

} // namespace bake::audio
