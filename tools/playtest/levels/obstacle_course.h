#pragma once

#include <cstdint>

struct ChapterLevel;

namespace playtest {

// Gives a level a board that no designer would: walls, holes, blocks, rocks, chains, bricks and specials wherever the
// seed puts them. Some seeds also put the level on the clock.
void layObstacleCourse(ChapterLevel& level, uint64_t seed);

} // namespace playtest
