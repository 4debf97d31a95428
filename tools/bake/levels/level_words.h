#pragma once

#include "bake/statements.h"

#include <map>
#include <optional>

namespace bake {

/// A statement of a level source, cut into its verb, its plain words and its name=value options.
class LevelWords {
public:
    explicit LevelWords(const Statement& statement);

    Location source;
    std::string verb;
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& message) const { throw Error(source, message); }
    /// Fails, showing the form, unless the number of plain words is within the limits.
    void expect(size_t least, size_t most, const char* form) const;
    int number(std::string_view word) const;
    /// "3" or "1-7".
    std::vector<int> range(std::string_view word) const;

    /// An option can be taken once.
    std::optional<std::string> take(const std::string& option);
    int takeNumber(const std::string& option, int absent);
    void refuseUntakenOptions() const;

private:
    std::map<std::string, std::string> m_options;
};

} // namespace bake
