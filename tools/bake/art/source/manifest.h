#pragma once

#include "bake/art/geometry.h"
#include "bake/device.h"
#include "bake/driver/error.h"

#include <map>
#include <optional>
#include <vector>

namespace bake {

/// One line of a manifest: a command, its words and its key=value options, with the indented lines below it.
struct Line {
    Location where;
    std::string command;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::vector<Line> children;

    /// With every "tablet|phone" choice made.
    Line on(Device device) const;

    const std::string& word(size_t index, const std::string& meaning) const;
    std::string wordOr(size_t index, const std::string& fallback) const;

    bool has(const std::string& key) const { return options.contains(key); }
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    double number(const std::string& key, double fallback) const;
    /// "3,4" or "3x4"; a single number stands for both.
    std::optional<Vec> pair(const std::string& key) const;
    /// The comma-separated items of an option.
    std::vector<std::string> list(const std::string& key, const std::string& fallback = {}) const;

    /// Refuses more words than `mostWords`, and options that are not among the space-separated `keys`.
    void allow(size_t mostWords, const std::string& keys) const;
};

/// Lines with {a,b} or {1..4} come back once for each choice.
std::vector<Line> parseManifest(const std::string& file, const std::string& text);

double parseNumber(const std::string& text, const Location& where);

/// Numbers separated by commas, blanks or "x". There must be between `fewest` and `most` of them.
std::vector<double> parseNumbers(const std::string& text, size_t fewest, size_t most, const Location& where);

/// The words of a text; double quotes hold one together.
std::vector<std::string> splitWords(const std::string& text);

std::string replaceAll(std::string text, const std::string& from, const std::string& to);

/// Whether a word is in a space-separated list.
bool isAmong(std::string_view word, std::string_view list);

} // namespace bake
