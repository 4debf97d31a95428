/*
 * Tests the bot at two levels: the choice and forecast of a move on boards written out as text,
 * and whole levels played by it in a running game. The forecasts need no game. The played levels
 * compare recorded events to show that a seed fixes the course of play.
 */
#include "board/board_drawing.h"
#include "events/gem_manager.h"
#include "events/objective_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/move_choice.h"
#include "support/game_test.h"

using namespace events::ObjectiveManager;
using namespace playtest;

namespace {

TEST(BotChoice, ServesTheMainObjective) {
    // One move on each of these lines, far enough apart not to disturb each other.
    BoardView view{drawing::layoutOf({"1 3 b 1", "", "k k b k", "", "g g b g", "", "r r b r"})};
    view.pips[{0, 6}] = view.pips[{3, 6}] = 1;
    view.pips[{1, 6}] = 3;
    view.bricks[{1, 2}] = true;
    view.rowTargets[4] = 1;

    // Cells are {column, row}, and the expected move swaps columns 2 and 3 in each case, so the
    // kind of goal alone decides the row. In row 6 the swap turns "r r b r" into "r r r b".
    const std::pair<Kind, int> cases[] = {{GEM_RED, 0},    {GEM_GREEN, 2},          {ALL_BRICKS, 2},
                                          {FILL_COUNT, 4}, {PICKUP_GARDEN_ITEM, 4}, {PICKUP_BORDER_ITEM, 6}};
    for (const auto& [kind, line] : cases) {
        const Aims aims{.goals = {{std::string(kind.name), 5, 5, true}}, .meterSize = 12};
        EXPECT_EQ(chooseMove(view, aims), (Move{{2, line}, {3, line}})) << kind.name;
    }
}

TEST(BotChoice, SeesCascadesButNotRefills) {
    // The swap lines up three reds; the green above then falls beside a blue and nothing more
    // matches. The emptied cells are not filled with guesses.
    const Forecast seen = forecast({drawing::layoutOf({". . g", "r r b r g"})}, {{2, 0}, {3, 0}});
    EXPECT_EQ(seen.runs[3], 1);
    // Once the three reds go, the two blues above fall into columns 1 and 2, next to the blue
    // swapped into column 3: a second run of three.
    const Forecast chain = forecast({drawing::layoutOf({". b b", "r r b r"})}, {{2, 0}, {3, 0}});
    EXPECT_EQ(chain.runs[3], 2);
    EXPECT_EQ(chain.gems[GemIds::BLUE], 3);
}

class BotPlay : public GameTest {
protected:
    std::vector<std::string> eventsWithSeed(uint64_t seed) {
        // An empty save for each game, or progress from the first could change the second. The
        // game is reset before this folder goes out of scope.
        platform::TemporaryFolder fresh;
        options.storageFolder = fresh.name();
        options.seed = seed;
        start().recordEvents();
        Bot bot(*game);
        game->enterLevel("ChapterWonderland13");
        bot.autoplay();
        std::vector<std::string> events = game->takeEvents();
        bot.destroy();
        game.reset();
        return events;
    }
};

TEST_F(BotPlay, ASeedReplaysAGame) {
    const std::vector<std::string> first = eventsWithSeed(7);
    // Compared inside EXPECT_TRUE, so a failure does not print both long lists of events.
    EXPECT_TRUE(eventsWithSeed(7) == first);
    EXPECT_FALSE(eventsWithSeed(8) == first);
}

TEST_F(BotPlay, ABoardThatTakesNoMovesIsAStall) {
    start().enterLevel("ChapterWonderland13");
    appBroadcast(events::GemManager::DISABLE_GEMS);
    Bot bot(*game);
    // With the gems disabled no move can succeed, so autoplay has to give up by throwing instead
    // of waiting on.
    EXPECT_THROW(bot.autoplay(), Stall);
}

} // namespace
