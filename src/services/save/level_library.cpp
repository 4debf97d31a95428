#include "services/save/level_library.h"

#include "events/objective_manager.h"
#include "models/books.h"
#include "models/gem_ids.h"
#include "models/level/level_definitions.h"
#include "models/lookup.h"
#include "services/external_xml.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

bool isCounted(std::string_view kind) {
    using namespace events::ObjectiveManager;
    return kind == SCORE.name || std::ranges::count(COUNTED_KINDS, kind, &Kind::name) > 0;
}

// What reads well but could not be played: a life would be spent on a level that never ends or cannot be won. An
// uncounted objective beside the main one only stays at 0, and the level is still won.
void requirePlayable(LevelDefinitions& definitions, const XmlDocument& document, bool chaptersLast) {
    if (chaptersLast && !definitions.bonusConfig)
        document.root().fail("a chapter's last level needs a <BonusConfig>");
    ChapterLevel& level = definitions.chapterLevel;
    // The stories' walkers go round the border and the garden, and cannot stand on a ring with no place.
    const XmlElement space = document.root().requiredChild("SpacePoints");
    for (const auto& [name, ring] : {std::pair("BorderSpace", &definitions.spacePoints.borderSpace),
                                     std::pair("GardenSpace", &definitions.spacePoints.gardenSpace)})
        if (ring->slot.empty())
            space.fail(fmt::format("<{}> has no <Slot>: a level needs places on its border and in its garden", name));
    const XmlElement settings = document.root().requiredChild("ChapterLevel");
    if (level.time < 0 || (level.time == 0 && level.moves <= 0))
        settings.fail(fmt::format("moves=\"{}\" and time=\"{}\": a level needs moves or a time above 0",
                                  settings.text("moves"), settings.text("time")));
    // Else every gem that falls in is the same, and a board of one colour clears itself for ever.
    const auto dealsAGem = [](const GemOdd& row) {
        return row.odds > 0 && GemIds::getGemId(row.type) != GemIds::BONUS;
    };
    if (std::ranges::none_of(level.spawnOdds.gems, dealsAGem))
        settings.requiredChild("SpawnOdds").fail("the spawn odds offer no gem to draw");
    if (const ObjectiveItem* main = level.getMainObjective(); main && !isCounted(main->type)) {
        const auto index = static_cast<size_t>(main - level.objectiveList.elements.data());
        settings.requiredChild("ObjectiveList")
            .children("ObjectiveItem")
            .at(index)
            .fail(fmt::format("type=\"{}\" is no main objective that the game counts", main->type));
    }
}

} // namespace

LevelDefinitions LevelLibrary::readPlayable(const XmlDocument& document, bool chaptersLast) {
    LevelDefinitions level = readXml<LevelDefinitions>(document);
    requirePlayable(level, document, chaptersLast);
    return level;
}

LevelLibrary::LevelLibrary(std::vector<BookDefinitions> shelf) : m_bookDefinitions(std::move(shelf)) {
    for (const BookDefinitions& book : m_bookDefinitions)
        for (const ChapterItem& chapter : book.chapterList.elements)
            for (int level = 1; level <= chapter.levels; ++level)
                m_places.push_back({books::levelId(chapter.id, level), book.id, chapter.id, level});
    // All at once, so that a broken stored level is named at start rather than when it is first played.
    for (const LevelPlace& place : m_places)
        level(place.id);
}

LevelLibrary::~LevelLibrary() = default;

const BookDefinitions* LevelLibrary::book(std::string_view bookId) const {
    return findBy(m_bookDefinitions, &BookDefinitions::id, bookId);
}

const ChapterItem* LevelLibrary::chapter(std::string_view chapterId) const {
    for (const BookDefinitions& book : m_bookDefinitions)
        if (const ChapterItem* chapter = findBy(book.chapterList.elements, &ChapterItem::id, chapterId))
            return chapter;
    return nullptr;
}

LevelDefinitions* LevelLibrary::level(std::string_view levelId) {
    const LevelPlace* place = findBy(m_places, &LevelPlace::id, levelId);
    if (!place)
        return nullptr;

    const auto [entry, unread] = m_levelDefinitions.try_emplace(place->id);
    std::unique_ptr<LevelDefinitions>& level = entry->second;
    if (unread) {
        readStoredOrShipped(place->id, [&](const XmlDocument& document) {
            const bool last = place->level == chapter(place->chapterId)->levels;
            level = std::make_unique<LevelDefinitions>(readPlayable(document, last));
        });
    }
    return level.get();
}
