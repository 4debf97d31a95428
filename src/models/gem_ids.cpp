/*
 * Translates between gem kinds and their names, and tells which kinds fill the event meter. Kind
 * to name is an index into gemTypes; name to kind goes through a dictionary built from that same
 * table.
 */
#include "models/gem_ids.h"

#include "models/books.h"

#include <algorithm>
#include <unordered_map>

namespace GemIds {
namespace {

// The keys are views of the constant names in gemTypes, which live as long as the program.
std::unordered_map<std::string_view, Kind> s_gemDict;

} // namespace

void setupGemIds() {
    s_gemDict.clear();
    for (int kind = 0; kind < COUNT; ++kind)
        s_gemDict.emplace(gemTypes[kind], static_cast<Kind>(kind));
}

std::string_view name(int kind) {
    // A kind outside the table has an empty name, so textureName gives just "gem_" for it.
    return kind >= 0 && kind < COUNT ? gemTypes[kind] : std::string_view{};
}

std::string textureName(int kind) {
    return "gem_" + std::string(name(kind));
}

std::optional<Kind> find(std::string_view name) {
    if (s_gemDict.empty())
        setupGemIds();
    const auto found = s_gemDict.find(name);
    return found == s_gemDict.end() ? std::nullopt : std::optional(found->second);
}

Kind getGemId(std::string_view name) {
    return find(name).value_or(BLUE);
}

bool isMeterItem(int kind) {
    // The books' bonusItems are not looked at.
    return kind == TIGERLILY || std::ranges::any_of(books::all(), [kind](const books::Book& book) {
               return book.gem == kind || std::ranges::count(book.chapterItems, kind) > 0;
           });
}

} // namespace GemIds
