/*
 * Cuts a statement at its spaces into a verb, plain words and name=value options, then reads
 * numbers and ranges out of them. Errors go through fail, so they carry the statement's location.
 * Taking an option removes it, so refuseUntakenOptions has to run after the last take, when only
 * unasked options are left.
 */
#include "bake/levels/level_words.h"

#include "engine/strings.h"

#include <charconv>
#include <fmt/core.h>

namespace bake {

LevelWords::LevelWords(const Statement& statement) : source(statement.source) {
    for (const std::string& word : strings::split(statement.text, ' ')) {
        // The first word is the verb even if it holds "="; the empty words between doubled spaces
        // are dropped.
        if (verb.empty())
            verb = word;
        else if (const size_t equals = word.find('='); equals != word.npos)
            m_options[word.substr(0, equals)] = word.substr(equals + 1);
        else if (!word.empty())
            words.push_back(word);
    }
}

void LevelWords::expect(size_t least, size_t most, const char* form) const {
    if (words.size() < least || words.size() > most)
        fail(fmt::format("expected: {} {}", verb, form));
}

int LevelWords::number(std::string_view word) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops without an error at the first character that is no digit, so "7x" is
    // refused only by the check of the end.
    if (error != std::errc{} || end != word.data() + word.size())
        fail(fmt::format("\"{}\" is no whole number", word));
    return value;
}

std::vector<int> LevelWords::range(std::string_view word) const {
    const size_t dash = word.find('-');
    const int first = number(word.substr(0, dash));
    // Without a dash, substr(0, npos) is the whole word, so "3" gives {3}, while "1-3" gives {1,
    // 2, 3}.
    const int last = dash == word.npos ? first : number(word.substr(dash + 1));
    if (last < first)
        fail(fmt::format("\"{}\" runs backwards", word));
    std::vector<int> numbers;
    for (int value = first; value <= last; ++value)
        numbers.push_back(value);
    return numbers;
}

std::optional<std::string> LevelWords::take(const std::string& option) {
    auto taken = m_options.extract(option);
    return taken ? std::optional(taken.mapped()) : std::nullopt;
}

int LevelWords::takeNumber(const std::string& option, int absent) {
    const std::optional<std::string> value = take(option);
    return value ? number(*value) : absent;
}

void LevelWords::refuseUntakenOptions() const {
    if (!m_options.empty())
        fail(fmt::format("\"{}\" has no option \"{}\"", verb, m_options.begin()->first));
}

} // namespace bake
