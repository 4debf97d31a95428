#pragma once

#include "engine/strings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How the arguments of events are read from the texts of data files, and written for a trace.
namespace event_arguments {

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
inline constexpr bool MAY_BE_LEFT_OUT = IS_OPTIONAL<T>;
template <class Signature>
inline constexpr bool MAY_BE_LEFT_OUT<std::function<Signature>> = true;

double parseNumber(std::string_view text);
std::string formatNumber(double number);

// What no text can stand for, such as an object or a function, is left empty.
template <class T>
T fromText(const std::string* text) {
    if (!text)
        return T{};
    if constexpr (IS_OPTIONAL<T>)
        return fromText<typename T::value_type>(text);
    else if constexpr (std::is_same_v<T, bool>)
        return *text == "true" || parseNumber(*text) != 0;
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(static_cast<int>(parseNumber(*text)));
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(parseNumber(*text));
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
        return *text;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return strings::split(*text); // A list in a data file is one text, its items separated by commas.
    else
        return T{};
}

template <class T>
void appendText(std::string& line, const T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        if (value)
            appendText(line, *value);
    } else if constexpr (std::is_same_v<T, bool>) {
        line += value ? " true" : " false";
    } else if constexpr (std::is_enum_v<T>) {
        appendText(line, static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        line.append(" ").append(formatNumber(static_cast<double>(value)));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        line.append(" ").append(value);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        line.append(" ").append(strings::join(value));
    } else if constexpr (!MAY_BE_LEFT_OUT<T>) {
        line += " *";
    }
}

} // namespace event_arguments
