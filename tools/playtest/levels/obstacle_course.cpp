/*
 * Replaces a level's board and bricks with random ones, and sometimes its limit too. Every choice
 * comes from one generator started with the seed, so a seed stands for a course; adding, dropping
 * or reordering a draw changes everything drawn after it.
 */
#include "playtest/levels/obstacle_course.h"

#include "models/level/level_definitions.h"
#include "models/powerups.h"
#include "platform/random.h"

namespace playtest {
namespace {

constexpr const char* OBSTACLES[] = {"wall", "hole", "block", "rock", "locked"};
constexpr double MOST_OBSTACLES = 0.4;
constexpr double MOST_SPECIALS = 0.3;
constexpr double BRICK_SHARE = 0.3;
constexpr double TIMED_SHARE = 0.25;
constexpr int TIME_LIMIT = 45;
// These top lines hold nothing that stays for good, so that there is always room for a move.
constexpr int OPEN_LINES = 2;

template <class List>
std::string pick(platform::Random& random, const List& names) {
    return names[random.between(0, static_cast<int>(std::size(names)) - 1)];
}

} // namespace

void layObstacleCourse(ChapterLevel& level, uint64_t seed) {
    platform::Random random(seed);
    // How crowded a board is differs from seed to seed: a draw of 0.5 gives each cell a chance of
    // 0.2 to hold an obstacle.
    const double obstacleShare = random.real() * MOST_OBSTACLES;
    const double specialShare = random.real() * MOST_SPECIALS;

    level.gemBoard.emplace();
    level.destroyableLayer.data.clear();
    for (int line = 0; line < BOARD_SIZE; ++line) {
        std::string row;
        for (int column = 0; column < BOARD_SIZE; ++column) {
            std::string cell = random.real() < obstacleShare ? pick(random, OBSTACLES) : "r";
            if (line >= BOARD_SIZE - OPEN_LINES && (cell == "block" || cell == "hole"))
                cell = "r";
            const bool onBrick = cell != "block" && random.real() < BRICK_SHARE;
            // Every cell gets an entry, "0" where there is no brick, so that the list stays in
            // step with the cells.
            level.destroyableLayer.data.push_back(std::to_string(onBrick ? random.between(1, 2) : 0));
            // Obstacles can carry a special too: "rock" then becomes "rock@" and the special's
            // name.
            if (random.real() < specialShare)
                cell += "@" + pick(random, Powerups::SPECIAL_GEMS);
            row += (column > 0 ? "," : "") + cell;
        }
        // Rows are numbered backwards: the first line built gets BOARD_SIZE - 1, the last gets 0.
        level.gemBoard->rows.push_back({BOARD_SIZE - 1 - line, row});
    }

    // A level on the clock gives up its moves; the others keep the limits they came with.
    if (random.real() < TIMED_SHARE) {
        level.time = TIME_LIMIT;
        level.moves = 0;
    }
}

} // namespace playtest
