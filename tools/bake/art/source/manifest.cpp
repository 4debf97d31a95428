/*
 * Turns manifest text into commands with nested child lines, and reads typed values out of them.
 * parseManifest strips comments row by row, expand multiplies a row by its brace groups, and
 * parseStatements cuts each result at semicolons into words and options. Users then settle the
 * device with on() and read values through the accessors. Input that does not fit ends in an Error
 * that carries the line's location.
 */
#include "bake/art/source/manifest.h"

#include "bake/driver/files.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {
namespace {

/// Options that need no value.
constexpr std::string_view FLAGS = "additive fit flash flip loop radial shares";

// A range counts up in whole numbers, padded with zeros to the width of the text before the dots:
// "08..11" has its dots at index 2 and gives 08, 09, 10, 11. A comma makes the group a plain list
// even if it also holds dots. A range that runs downwards gives no choices.
std::vector<std::string> choicesOf(const std::string& group, const Location& where) {
    const size_t dots = group.find("..");
    if (dots == std::string::npos || group.find(',') != std::string::npos)
        return split(group, ',');
    std::vector<std::string> choices;
    const double last = parseNumber(group.substr(dots + 2), where);
    for (auto value = static_cast<int>(parseNumber(group.substr(0, dots), where)); value <= last; ++value)
        choices.push_back(fmt::format("{:0{}}", value, dots));
    return choices;
}

// One copy of a row. `firstChoice` is what "$" stands for, in the row itself and in the indented
// rows below it.
struct Expansion {
    std::string text;
    std::string firstChoice;
};

/// The groups of one line advance together.
std::vector<Expansion> expand(const std::string& text, const std::string& inherited, const Location& where) {
    // One empty line to start with, so a row without groups comes back once and its "$" takes the
    // choice of the row above.
    std::vector<Expansion> lines{{"", inherited}};
    size_t done = 0;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos)
            throw Error(where, "'{' is not closed");
        const std::vector<std::string> choices = choicesOf(text.substr(open + 1, close - open - 1), where);
        // `done` is 0 only before the first group. That group settles how many lines there are,
        // and its choices replace the inherited one.
        if (done == 0) {
            lines.clear();
            for (const std::string& choice : choices)
                lines.push_back({"", choice});
        }
        if (choices.size() != lines.size())
            throw Error(where, "the {} groups of a line must be equally long");
        // Groups are paired, not multiplied: "cup{1,2} {a,b}" gives "cup1 a" and "cup2 b", not
        // four lines.
        for (size_t i = 0; i < lines.size(); ++i)
            lines[i].text += text.substr(done, open - done) + choices[i];
        done = close + 1;
    }
    // Done last, so "$" may stand before the group it repeats: "$ {a,b}" gives "a a" and "b b".
    for (Expansion& line : lines)
        line.text = replaceAll(line.text + text.substr(done), "$", line.firstChoice);
    return lines;
}

/// What follows a ';' counts as an indented line.
std::vector<Line> parseStatements(const std::string& text, const Location& where) {
    std::vector<Line> lines;
    for (const std::string& statement : split(text, ';')) {
        Line line{where};
        for (const std::string& word : splitWords(statement)) {
            // The order of the tests matters: the first word is the command even if it holds '='.
            // A flag is stored as "1", so that has() and number() see it like any other option.
            const size_t equals = word.find('=');
            if (line.command.empty())
                line.command = word;
            else if (equals != std::string::npos)
                line.options[word.substr(0, equals)] = word.substr(equals + 1);
            else if (isAmong(word, FLAGS))
                line.options[word] = "1";
            else
                line.words.push_back(word);
        }
        // A statement without words is dropped.
        if (!line.command.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// A '#' opens a comment only as the first visible letter of a row or with a blank on both sides,
// so a colour such as "#fff" survives. Without a comment, find gives npos and substr keeps the
// whole row.
std::string withoutComment(const std::string& row) {
    const size_t start = row.find_first_not_of(" \t\r");
    return start == std::string::npos || row[start] == '#' ? "" : row.substr(0, row.find(" # "));
}

} // namespace

std::vector<Line> parseManifest(const std::string& file, const std::string& text) {
    std::vector<Line> lines;
    std::vector<Expansion> parents;
    Location where{file, 0};
    for (const std::string& rawRow : split(text, '\n')) {
        // Counted before blank rows are skipped, so that errors name the real row, starting at 1.
        ++where.line;
        const std::string row = withoutComment(rawRow);
        if (row.empty())
            continue;
        if (row[0] != ' ' && row[0] != '\t') {
            parents = expand(row, "", where);
            for (const Expansion& parent : parents) {
                const std::vector<Line> statements = parseStatements(parent.text, where);
                if (statements.empty())
                    throw Error(where, "expected a command");
                lines.push_back(statements.front());
                lines.back().children.assign(statements.begin() + 1, statements.end());
            }
            continue;
        }
        if (parents.empty())
            throw Error(where, "an indented line needs a line above it");
        // The parents are the last entries of `lines`, in the same order: with 5 lines and 2
        // parents, the first parent is lines[3]. The row is expanded anew for each parent, because
        // "$" differs between them.
        for (size_t i = 0; i < parents.size(); ++i)
            for (const Expansion& child : expand(row, parents[i].firstChoice, where))
                for (Line& statement : parseStatements(child.text, where))
                    lines[lines.size() - parents.size() + i].children.push_back(std::move(statement));
    }
    return lines;
}

// The left side of the bar goes to the tablet and the right side to any other device. Children are
// settled too, and the line itself stays as it was.
Line Line::on(Device device) const {
    const auto choose = [&](std::string& text) {
        if (const size_t bar = text.find('|'); bar != std::string::npos)
            text = device == Device::TABLET ? text.substr(0, bar) : text.substr(bar + 1);
    };
    Line chosen = *this;
    std::for_each(chosen.words.begin(), chosen.words.end(), choose);
    for (auto& option : chosen.options)
        choose(option.second);
    // An option that is empty for this device counts as not given: "n=8|" is 8 on a tablet, while
    // on a phone the fallback applies. Empty words are kept, because words are found by their
    // index.
    std::erase_if(chosen.options, [](const auto& option) { return option.second.empty(); });
    for (Line& child : chosen.children)
        child = child.on(device);
    return chosen;
}

// `meaning` completes the error message, as in "'walk' needs a name".
const std::string& Line::word(size_t index, const std::string& meaning) const {
    if (index >= words.size())
        throw Error(where, "'" + command + "' needs " + meaning);
    return words[index];
}

std::string Line::wordOr(size_t index, const std::string& fallback) const {
    return index < words.size() ? words[index] : fallback;
}

std::string Line::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? options.at(key) : fallback;
}

double Line::number(const std::string& key, double fallback) const {
    return has(key) ? parseNumber(options.at(key), where) : fallback;
}

// With one number, front and back are the same element, so "3" gives 3 and 3.
std::optional<Vec> Line::pair(const std::string& key) const {
    if (!has(key))
        return std::nullopt;
    const std::vector<double> numbers = parseNumbers(options.at(key), 1, 2, where);
    return Vec{numbers.front(), numbers.back()};
}

// An option that is present but empty gives an empty list, and so does an empty fallback.
std::vector<std::string> Line::list(const std::string& key, const std::string& fallback) const {
    const std::string items = text(key, fallback);
    return items.empty() ? std::vector<std::string>{} : split(items, ',');
}

// Looks at this line alone; its children have to be checked by whoever reads them.
void Line::allow(size_t mostWords, const std::string& keys) const {
    if (words.size() > mostWords)
        throw Error(where, "'" + command + "' has no use for '" + words[mostWords] + "'");
    for (const auto& option : options)
        if (!isAmong(option.first, keys))
            throw Error(where, "'" + command + "' has no option '" + option.first + "'; it knows: " + keys);
}

// The whole text must be used up, so "12px" is refused. Empty text needs its own test, because
// strtod then stops at the terminator as if all were well. Infinity, NaN and overflow such as
// "1e999" fail the last test.
double parseNumber(const std::string& text, const Location& where) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(number))
        throw Error(where, "expected a number, not '" + text + "'");
    return number;
}

// Every "x" becomes a blank before parsing, so "0x10" is the two numbers 0 and 10, not a
// hexadecimal one.
std::vector<double> parseNumbers(const std::string& text, size_t fewest, size_t most, const Location& where) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(replaceAll(replaceAll(text, ",", " "), "x", " ")))
        numbers.push_back(parseNumber(word, where));
    if (numbers.size() < fewest || numbers.size() > most)
        throw Error(where, fmt::format("expected {} to {} numbers, not '{}'", fewest, most, text));
    return numbers;
}

// The last entry is the word being built. A new one begins only once that has letters, so runs of
// blanks make no empty words, and neither does a bare pair of quotes. The quotes themselves are
// dropped.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (char letter : text) {
        if (letter == '"')
            quoted = !quoted;
        else if (quoted || !std::isspace(static_cast<unsigned char>(letter)))
            words.back() += letter;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

// The search goes on behind the inserted text, so `to` may contain `from`, as when "-" becomes "
// -". `from` must not be empty, or the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Compares whole words, so "share" is not found in "shares". Both min calls serve the last word,
// which has no blank behind it.
bool isAmong(std::string_view word, std::string_view list) {
    while (!list.empty()) {
        const size_t end = std::min(list.find(' '), list.size());
        if (list.substr(0, end) == word)
            return true;
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return false;
}

} // namespace bake
