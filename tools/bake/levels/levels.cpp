/*
 * Turns each ".levels" source into one XML file per level. The phrases are read first because
 * parsing needs them. The levels of a source go into the plan only after their number matches the
 * book's and checkLevels has returned.
 */
#include "bake/levels/levels.h"

#include "bake/documents/documents.h"
#include "bake/driver/files.h"
#include "bake/levels/level_checks.h"
#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr std::string_view ENDING = ".levels";

books::Chapter chapterOf(const std::string& file) {
    const std::string name = strings::split(file, '/').back();
    const books::Chapter chapter = books::findChapter(name);
    // The whole name must equal id and ending, which also refuses a name that findChapter matched
    // more loosely.
    if (!chapter || name != chapter.id() + std::string(ENDING))
        throw Error({file}, "a level source is named after its chapter, as ChapterOz3.levels is");
    return chapter;
}

} // namespace

void planLevels(Plan& plan) {
    const Phrases phrases = readPhrases(plan);
    for (const std::string& file : plan.sources(ENDING)) {
        const books::Chapter chapter = chapterOf(file);
        const std::vector<LevelSource> levels = parseLevels(file, readFile(file), chapter, phrases);
        // ssize is signed like the listed number, so the two compare without a conversion.
        if (const int listed = listedLevels(plan.contentFolder(), chapter); listed != std::ssize(levels))
            throw Error({file}, fmt::format("holds {} levels, but the book lists {}", levels.size(), listed));
        checkLevels(levels);
        for (const LevelSource& level : levels)
            plan.addFile(level.start, "package_external_xmls/" + level.id + ".xml", writeXml(level.file));
    }
}

} // namespace bake
