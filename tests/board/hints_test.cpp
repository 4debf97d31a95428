#include "board/board_test.h"
#include "board/effects/fx_hint.h"
#include "board/effects/fx_shuffle_text.h"
#include "board/play/hints.h"
#include "board/rules/possible_matches.h"
#include "board/rules/shuffle.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/engine_test.h"

#include <fmt/format.h>

using drawing::layoutOf;
using namespace events::ObjectiveManager;

namespace {

// What a time seen from outside may be off by: the frame in which it came to pass, and the part of it that had gone.
constexpr double SLACK = 1.05 / 30;
const std::string BLOCKS = "X X X X X X X";

// Cells drawn "." are blocks, so that only the gems drawn take part.
Layout onBlocks(const Drawing& rows) {
    Layout layout = layoutOf(rows);
    for (Cell cell : ALL_CELLS)
        if (drawing::cellText(rows, cell) == ".")
            layout[cell] = {GemIds::BLOCK};
    return layout;
}

std::string text(Cell cell) {
    return fmt::format("{},{}", cell.column, cell.line);
}

// "cells:moving gem>gap", each found one after another.
std::string describe(const std::vector<PossibleMatch>& found) {
    std::vector<std::string> texts;
    for (const PossibleMatch& match : found) {
        std::vector<std::string> cells;
        for (Cell cell : match.cells)
            cells.push_back(text(cell));
        texts.push_back(strings::join(cells, " ") + ":" + text(match.move.selected) + ">" + text(match.move.touched));
    }
    return strings::join(texts, " | ");
}

class PossibleMatches : public EngineTest {};

TEST_F(PossibleMatches, EachLineAndColumnGivesTheFirstShapeFound) {
    struct Case {
        Drawing board;
        std::vector<Cell> chained;
        std::string found;
    };
    const Case cases[] = {
        // Two of a kind and a third that would move into the gap beside them.
        {{"r r b", ". . r"}, {}, "0,1 1,1 2,0:2,0>2,1"},
        {{"r r b r"}, {}, "0,0 1,0 3,0:3,0>2,0"},
        {{". . r", "r r b"}, {}, "0,0 1,0 2,1:2,1>2,0"},
        // A gem that moves up to its pair is found from its own line first, and again from theirs.
        {{"b r r", "r . ."}, {}, "0,0 2,1 1,1:0,0>0,1 | 1,1 2,1 0,0:0,0>0,1"},
        {{"r . .", "b r r"}, {}, "1,0 2,0 0,1:0,1>0,0 | 0,1 2,0 1,0:0,1>0,0"},
        {{"r b r r"}, {}, "0,0 2,0 3,0:0,0>1,0"},
        {{". . . r b r r"}, {}, "3,0 5,0 6,0:3,0>4,0"},
        // Into a gap between two: a line takes the gem below before the one above, a column the one to the right.
        {{". r .", "r b r"}, {}, "0,0 2,0 1,1:1,1>1,0"},
        {{". r .", "r b r", ". r ."}, {}, "0,1 2,1 1,0:1,0>1,1 | 1,0 1,2 2,1:2,1>1,1"},
        {{". . . . . r .", ". . . . r b r"}, {}, "4,0 6,0 5,1:5,1>5,0"},
        // The walk along a line starts no shape in its last two cells.
        {{". . . . . r- b+"}, {}, ""},
        // Specials that fire together, but not one that only adds time or score.
        {{"r- b-"}, {}, "0,0 1,0:0,0>1,0"},
        {{"r+", "b+"}, {}, "0,0 0,1:0,0>0,1"},
        {{"r- bx"}, {}, ""},
        {{"rt b-"}, {}, ""},
        {{"* O"}, {}, "0,0 0,1:0,0>0,1"},
        // A bomb takes any neighbour that the board lets it swap with, and none that is fixed, a rock or a gap.
        {{"b o O"}, {}, "1,0 0,0:1,0>0,0 | 1,0 1,1:1,0>1,1"},
        {{"X ? W", "_ o O", "X O X"}, {}, ""},
        // A shape whose swap needs a chained gem promises nothing, and the walk goes on past it.
        {{"r b r r"}, {{1, 0}}, ""},
        {{"r r b r", ". . r ."}, {{2, 0}}, "0,1 1,1 3,1:3,1>2,1"},
        {{"r r b r", ". . r ."}, {}, "0,1 1,1 2,0:2,0>2,1"},
    };
    for (const Case& each : cases) {
        Layout layout = layoutOf(each.board);
        for (Cell cell : each.chained)
            layout[cell].locked = true;
        EXPECT_EQ(describe(possibleMatches(layout)), each.found) << strings::join(each.board, " / ");
    }
}

TEST_F(PossibleMatches, ABoardFullOfMovesGivesOneForEachLineAndColumn) {
    Layout layout;
    for (Cell cell : ALL_CELLS)
        layout[cell].kind = (cell.column + cell.line) % 3 == 2 ? GemIds::BLUE : GemIds::RED;
    const std::vector<PossibleMatch> found = possibleMatches(layout);
    ASSERT_EQ(found.size(), 14);
    EXPECT_EQ(describe({found[0]}), "0,0 1,0 3,0:3,0>2,0");
    EXPECT_EQ(describe({found[7]}), "0,0 0,1 0,3:0,3>0,2");
}

TEST_F(PossibleMatches, AReshuffleNeedsThreeLooseGemsOfAKind) {
    const std::pair<Drawing, bool> cases[] = {
        {{"r r r"}, true},         {{"r r b b g g"}, false}, {{"1 3 1"}, true},
        {{"r r O W X _ r"}, true}, {{"O O O"}, false},       {{"o o o"}, true},
    };
    for (const auto& [board, expected] : cases)
        EXPECT_EQ(canReshuffle(onBlocks(board)), expected) << board[0];

    Layout chained = onBlocks({"r r r"});
    chained[{2, 0}].locked = true;
    EXPECT_FALSE(canReshuffle(chained));
}

TEST_F(PossibleMatches, AReshuffleMovesEveryLooseGemOnceAndLeavesAMove) {
    Layout layout = layoutOf({"O W X _ ? o b"});
    layout[{6, 0}].locked = true;
    for (int round = 0; round < 20; ++round) {
        const auto steps = dealShuffle(layout);
        ASSERT_TRUE(steps);
        ASSERT_EQ(steps->size(), CELL_COUNT - 6);
        Grid<int> arrivals;
        Grid<int> departures;
        Layout dealt = layout;
        for (const ShuffleStep& step : *steps) {
            ++arrivals[step.to];
            ++departures[step.from];
            dealt[step.to] = layout[step.from];
        }
        for (Cell cell : ALL_CELLS) {
            ASSERT_EQ(arrivals[cell], layout[cell].isLoose() ? 1 : 0) << text(cell);
            ASSERT_EQ(departures[cell], arrivals[cell]) << text(cell);
        }
        EXPECT_EQ(std::ranges::count(dealt, Special::BOMB, &Piece::special), 1);
        EXPECT_FALSE(possibleMatches(dealt).empty());
    }
}

TEST_F(PossibleMatches, OnlyADealThatOffersAMoveWillDo) {
    // Of all the ways to lay out three reds and a blue in a row, two leave a move: each of them exactly one.
    const Layout row = onBlocks({"r r r b"});
    const auto steps = dealShuffle(row);
    ASSERT_TRUE(steps);
    Layout dealt = row;
    for (const ShuffleStep& step : *steps)
        dealt[step.to] = row[step.from];
    EXPECT_EQ(possibleMatches(dealt).size(), 1);

    // Three reds, each walled in on its own.
    EXPECT_FALSE(dealShuffle(onBlocks({"r X r X r"})));
}

class BoardHints : public BoardTest {
protected:
    void countBanners() {
        Broadcaster::addAppListener(events::ChapterState::PUSH_OVER, &owner, [this](DisplayObject* effect) {
            banners += dynamic_cast<FxShuffleText*>(effect) != nullptr;
        });
    }
    bool pulses(Cell cell) { return gem(cell).scaleX > 1; }

    int banners = 0;
};

TEST_F(BoardHints, AShownHintGoesWithAResetOrAPause) {
    play({"r r b r"});
    game->wait(5.5);
    ASSERT_TRUE(pulses({0, 0}) && pulses({1, 0}) && pulses({3, 0}));
    appBroadcast(events::GemManager::RESET_HINT_TIME);
    EXPECT_FALSE(pulses({0, 0}) || pulses({1, 0}) || pulses({3, 0}));

    game->wait(5.5);
    ASSERT_TRUE(pulses({3, 0}));
    appBroadcast(events::ChapterState::PAUSE);
    game->step();
    EXPECT_FALSE(pulses({3, 0}));
}

// The holder waits hidden among the gems. A move handed to it while it shows stills the old gems, and the new ones
// start only when it shows again; showing it when it shows already sounds nothing.
TEST_F(BoardHints, AMoveHandedToAShownHintWaitsForItsNextShowing) {
    play({"r r b r"});
    const std::vector<std::string>& sounds = GameTest::heard();
    FxHint* hint = nullptr;
    for (DisplayObject* child : playtest::runningBoard()->layer.children())
        if (auto* holder = dynamic_cast<FxHint*>(child))
            hint = holder;
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->visible);
    const auto hintSounds = [&] { return std::ranges::count(sounds, std::string(QVRSoundManager::SFX_HINT)); };

    game->wait(5.5);
    ASSERT_TRUE(hint->visible && pulses({3, 0}));
    hint->setVisible(true);
    EXPECT_EQ(hintSounds(), 1);

    hint->setHints({&gem({4, 0}), &gem({5, 0})});
    game->wait(0.2);
    EXPECT_TRUE(hint->visible);
    EXPECT_FALSE(pulses({0, 0}) || pulses({1, 0}) || pulses({3, 0}) || pulses({4, 0}) || pulses({5, 0}));

    hint->setVisible(false);
    hint->setVisible(true);
    game->wait(0.2);
    EXPECT_TRUE(pulses({4, 0}) && pulses({5, 0}));
    EXPECT_FALSE(pulses({3, 0}));
    EXPECT_EQ(hintSounds(), 2);
}

TEST_F(BoardHints, AMoveThatNeedsAChainedGemIsNoHint) {
    play({"r b r r"});
    countBanners();
    Gem& chained = gem({1, 0});
    chained.setupLocked();
    playtest::runningBoard()->m_needCheckBlock = true;
    game->waitUntil("the shuffle", [&] { return banners == 1; });
    waitForBoard();
    EXPECT_EQ(&gem({1, 0}), &chained);
}

TEST_F(BoardHints, TheReshuffleWaitsForTheBoardToBeStill) {
    play({"r g r g r X X", BLOCKS, BLOCKS, BLOCKS, BLOCKS, BLOCKS, BLOCKS});
    Board& board = *playtest::runningBoard();
    gem({3, 3}).markNotReady();
    board.hints->findPossibleMatches();
    game->wait(1);
    EXPECT_EQ(heard(events::HourGlass::STOP_CLOCK), 0);
    EXPECT_TRUE(board.m_needCheckBlock);

    gem({3, 3}).gemReady();
    game->waitUntil("the shuffle", [&] { return heard(events::HourGlass::STOP_CLOCK) == 1; });
}

// The banner goes up at once; half a second later the gems set off one after another, 0.02 s apart, and each takes
// 0.4 s. The clock stands still from the banner until the last of them has arrived.
TEST_F(BoardHints, ADeadBoardIsReshuffledOnTheBeatOfItsBanner) {
    const Drawing board = {BLOCKS, BLOCKS, BLOCKS, BLOCKS, BLOCKS, BLOCKS, "X r g r g r X"};
    play(board);
    countBanners();
    game->waitUntil("the shuffle", [&] { return heard(events::HourGlass::STOP_CLOCK) == 1; });
    EXPECT_EQ(banners, 1);

    const double start = game->seconds();
    std::map<Gem*, Point> homes;
    std::map<Gem*, double> departures;
    std::map<Gem*, double> arrivals;
    for (int column = 1; column <= 5; ++column)
        homes[&gem({column, 0})] = gem({column, 0}).position();
    double resumed = -1;
    while (game->seconds() - start < 2) {
        game->step();
        const double now = game->seconds() - start;
        for (auto& [gem, home] : homes) {
            if (!departures.contains(gem) && gem->position() != home)
                departures[gem] = now;
            if (departures.contains(gem) && !arrivals.contains(gem) && gem->ready())
                arrivals[gem] = now;
        }
        if (resumed < 0 && heard(events::HourGlass::RESUME_CLOCK) == 1)
            resumed = now;
    }

    ASSERT_FALSE(departures.empty());
    double first = 2;
    double last = 0;
    for (const auto& [gem, departure] : departures) {
        first = std::min(first, departure);
        last = std::max(last, departure);
        EXPECT_NEAR(arrivals.at(gem) - departure, 0.4, SLACK);
    }
    EXPECT_GT(first, 0.5 - SLACK);
    EXPECT_LE(last, 0.5 + 4 * 0.02 + SLACK);
    EXPECT_GT(resumed, 0.5 - SLACK);
    EXPECT_LE(resumed, last + 0.4 + SLACK);
    EXPECT_EQ(heard(events::HourGlass::RESUME_CLOCK), 1);
    for (Cell cell : ALL_CELLS) {
        if (drawing::cellText(board, cell) == "X") {
            EXPECT_EQ(gem(cell).type(), GemIds::BLOCK);
        }
    }
}

TEST_F(BoardHints, GemsThatNoDealCanLineUpAreBlownUpWithoutABanner) {
    play({"r X r X r X X", BLOCKS, BLOCKS, BLOCKS, BLOCKS, BLOCKS, BLOCKS});
    countBanners();
    game->waitUntil("the explosions", [&] { return heard(events::HourGlass::RESUME_CLOCK) == 1; });
    EXPECT_EQ(banners, 0);
    EXPECT_GT(heard(GEM_RED), 0);
    waitForBoard();
}

} // namespace
