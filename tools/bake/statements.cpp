/*
 * Joins lines into statements, each with the number of the line that began it; skipped lines are
 * counted too.
 */
#include "bake/statements.h"

#include "engine/strings.h"

namespace bake {

std::vector<Statement> statementsOf(const std::string& file, std::string_view text) {
    std::vector<Statement> statements;
    int number = 0;
    for (const std::string& line : strings::split(text, '\n')) {
        ++number;
        const std::string_view content = strings::trim(line);
        if (content.empty() || content.starts_with('#'))
            continue;
        // The trimmed view points into the line, so an equal start means no indentation. An
        // indented line with no statement before it begins one.
        if (content.data() == line.data() || statements.empty())
            statements.push_back({{file, number}, std::string(content)});
        else
            statements.back().text.append(" ").append(content);
    }
    return statements;
}

} // namespace bake
