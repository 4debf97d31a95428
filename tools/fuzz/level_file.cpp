/*
 * Reads the input as a level, requires it to survive a round trip, then makes lookups on it whose
 * results are dropped: they only have to end without a crash.
 */
#include "fuzz/target.h"
#include "models/level/level_definitions.h"

void fuzz(std::string_view input) {
    std::optional<LevelDefinitions> file = tryRead<LevelDefinitions>(input);
    if (!file)
        return;
    requireRoundTrip(*file);

    ChapterLevel& level = file->chapterLevel;
    for (int line = 0; line < BOARD_SIZE; ++line) {
        // The diagonal meets every row and every column.
        level.destroyableLayer.hits(line, line);
        if (level.gemBoard)
            level.gemBoard->cell(line, line);
    }
    // The ids come from the level itself, so each lookup names an objective that it lists.
    for (const ObjectiveItem* objective : level.getObjectiveItems())
        level.getStars(objective->id);
    file->spacePoints.usePhonePositions();
    for (const Slot& slot : file->spacePoints.borderSpace.slot)
        slot.intArg(slot.isHop() ? 1 : 0);
}
