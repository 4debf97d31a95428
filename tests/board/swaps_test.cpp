#include "board/board_test.h"
#include "board/play/match_scanner.h"
#include "board/play/selection.h"
#include "board/tiles/brick.h"
#include "engine/particles/particle_emitter.h"
#include "events/border.h"
#include "events/brick_manager.h"
#include "events/chapter_state.h"
#include "events/objective_bar.h"
#include "events/objective_manager.h"

using namespace events::ObjectiveManager;
using playtest::centerOf;
using testing::ElementsAre;

namespace {

class Swaps : public BoardTest {};

TEST_F(Swaps, ADragMustPassHalfACell) {
    play({"r r b r"});
    const Point from = centerOf({3, 0});
    game->drag(from, from - Point{24, 0});
    game->wait(1);
    EXPECT_EQ(remaining(), MOVES);

    game->drag(from, from - Point{25, 0});
    game->wait(1);
    EXPECT_EQ(remaining(), MOVES - 1);
    EXPECT_EQ(heard(GEM_RED), 3);
}

TEST_F(Swaps, AnIllegalOneComesBackAndIsFree) {
    play({"r r b r"});
    const Gem& blue = gem({2, 0});
    swap({2, 0}, {2, 1});
    game->wait(0.3);
    EXPECT_NE(blue.position(), centerOf({2, 0}));
    game->wait(0.1);
    EXPECT_EQ(blue.position(), centerOf({2, 0}));
    EXPECT_EQ(remaining(), MOVES);
}

TEST_F(Swaps, TheRunsOfAChainPayMoreAndMore) {
    // Ten runs lie ready, and the first scan finds them all.
    int banners = 0;
    play({"r r r . b b b", "b b b . r r r", "r r r . b b b", "b b b . r r r", "r r r . b b b"}, [&](ChapterLevel&) {
        for (const Kind& combo : {COMBO1, COMBO2, COMBO3})
            Broadcaster::addAppListener(combo, &owner, [&] { ++banners; });
    });
    game->step();
    payments.resize(10);
    EXPECT_THAT(payments, ElementsAre(150, 250, 350, 450, 550, 650, 750, 850, 950, 950));
    EXPECT_EQ(banners, 3);
}

TEST_F(Swaps, OnesOnAMovingBoardNeverPayLessThanAPlainRun) {
    play({"r r b r", "", "g g b g", "", "p p b p"});
    for (int line : {4, 2, 0})
        swap({3, line}, {2, line});
    waitForBoard();
    EXPECT_EQ(payments.size(), 3);
    // Each move on the moving board steps the chain back, to no less than a plain run's pay.
    EXPECT_THAT(payments, ElementsAre(150, 150, 250));
    EXPECT_EQ(remaining(), MOVES - 3);
}

// A move made while the board moves steps the chain back by one, below where a move on a still board starts it; a run
// of four scanned there makes no line crasher, even of a swapped gem.
TEST_F(Swaps, AMoveOnAMovingBoardStepsTheChainBelowItsStart) {
    play({". . r", "r r b r"});
    swap({2, 1}, {2, 0});
    // Another move, made while this one's gems glide.
    playtest::runningBoard()->scanner->playerMoved(true);
    waitForBoard();
    EXPECT_EQ(heard(GEM_RED), 4);
    EXPECT_EQ(specials(Special::LINE_CRASHER), 0);
}

TEST_F(Swaps, TheLastMoveCannotBeMadeTwice) {
    play({"r r b r", "", "g g b g"}, [](ChapterLevel& level) { level.moves = 1; });
    swap({3, 2}, {2, 2});
    swap({3, 0}, {2, 0});
    game->wait(1);
    EXPECT_EQ(heard(events::ObjectiveManager::MOVES), 1);
    EXPECT_EQ(heard(GEM_GREEN), 0);
}

TEST_F(Swaps, LongRunsAndCrossingsLeaveSpecials) {
    const struct {
        Drawing board;
        Special special;
        int exploded;
    } cases[] = {
        {{". . r", "r r b r"}, Special::LINE_CRASHER, 3},
        {{". . r", "r r b r r"}, Special::HYPER_STAR, 4},
    };
    for (const auto& [board, special, exploded] : cases) {
        play(board);
        swap({2, 1}, {2, 0});
        waitForBoard();
        EXPECT_EQ(gem({2, 0}).powerup(), special) << board.back();
        EXPECT_EQ(heard(GEM_RED), exploded) << board.back();
        // The run's score waits in the gem that has stayed.
        EXPECT_THAT(payments, testing::IsEmpty()) << board.back();
    }

    play({". . r", ". . r", "r r b r"});
    swap({3, 0}, {2, 0});
    waitForBoard();
    EXPECT_EQ(gem({2, 0}).powerup(), Special::CROSS_FIRE);
    EXPECT_THAT(payments, ElementsAre(150, 250));
}

TEST_F(Swaps, ARunBreaksRocksAndWallsAndWearsBricksDown) {
    play({"O W X . O", "r r b r"},
         [](ChapterLevel& level) { level.destroyableLayer.data = {"2", "1", "0", "1", "0", "0", "0", "1"}; });
    swap({3, 0}, {2, 0});
    waitForBoard();
    EXPECT_EQ(blasted(), "....... ....... ....... ....... ....... ##..... ###....");
    EXPECT_EQ(heard(GEM_ROCK), 1);
    // The brick under the rock is spared.
    EXPECT_EQ(heard(ALL_BRICKS), 2);
    EXPECT_TRUE(appBroadcast(events::BrickManager::CHECK_BRICK_LOCATION, 0, 0));
    EXPECT_FALSE(appBroadcast(events::BrickManager::CHECK_BRICK_LOCATION, 1, 0));
}

// The shards spray for a tenth of a second off a two-hit brick and for a fifth when it goes; a second break ends the
// first one's spray at once.
TEST_F(Swaps, ABricksSecondBreakEndsTheFirstOnesShardsAtOnce) {
    play({"r r b r"}, [](ChapterLevel& level) { level.destroyableLayer.data = {"0", "0", "0", "0", "0", "0", "2"}; });
    std::vector<Handle<ParticleEmitter>> shards;
    Broadcaster::addAppListener(events::ChapterState::PUSH_OVER, &owner, [&](DisplayObject* over) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(over))
            shards.emplace_back(emitter);
    });
    const auto emitting = [&](size_t from) {
        return std::ranges::count_if(shards.begin() + from, shards.end(),
                                     [](const auto& one) { return one && one->isEmitting(); });
    };
    appBroadcast(events::BrickManager::HIT_BRICK, 6, 0);
    game->wait(0.05);
    ASSERT_EQ(shards.size(), 3);
    EXPECT_EQ(emitting(0), 3);

    appBroadcast(events::BrickManager::HIT_BRICK, 6, 0);
    ASSERT_EQ(shards.size(), 6);
    EXPECT_TRUE(std::ranges::none_of(shards.begin(), shards.begin() + 3, [](const auto& one) { return bool(one); }));
    game->wait(0.15);
    EXPECT_EQ(emitting(3), 3);
    game->wait(0.1);
    EXPECT_EQ(emitting(3), 0);
}

// Only the board's cells take hits: neither a column past the right edge nor the line above the board reaches a brick
// of the layer, which lists its values line by line; a value that is no number is no brick.
TEST_F(Swaps, OnlyTheBoardsCellsReachTheirBricks) {
    play({"r r b r"}, [](ChapterLevel& level) {
        level.destroyableLayer.data.assign(BOARD_SIZE * BOARD_SIZE + 1, "0");
        level.destroyableLayer.data[0] = "x";
        level.destroyableLayer.data[1] = "";
        level.destroyableLayer.data[2] = "2";
        level.destroyableLayer.data[BOARD_SIZE] = "1";
        level.destroyableLayer.data.back() = "1";
    });
    const auto hasBrick = [](int column, int line) {
        return static_cast<bool>(appBroadcast(events::BrickManager::CHECK_BRICK_LOCATION, column, line));
    };
    EXPECT_FALSE(hasBrick(0, 0));
    EXPECT_FALSE(hasBrick(1, 0));
    EXPECT_TRUE(hasBrick(2, 0));
    EXPECT_TRUE(hasBrick(0, 1));
    EXPECT_FALSE(hasBrick(BOARD_SIZE, 0));
    EXPECT_FALSE(hasBrick(0, BOARD_SIZE));
    for (const Cell cell : {Cell{0, 0}, Cell{BOARD_SIZE, 0}, Cell{0, BOARD_SIZE}, Cell{-1, 1}})
        appBroadcast(events::BrickManager::HIT_BRICK, cell.column, cell.line);
    EXPECT_EQ(heard(ALL_BRICKS), 0);
    EXPECT_TRUE(hasBrick(0, 1));

    appBroadcast(events::BrickManager::HIT_BRICK, 0, 1);
    EXPECT_EQ(heard(ALL_BRICKS), 1);
    EXPECT_FALSE(hasBrick(0, 1));
}

// A brick has no hits until it is first shown; then it shows all it started with, and can be given no more than that.
// When it goes, the shards of its last break go with it, although they lie in the overlay.
TEST_F(Swaps, ABrickShowsItsHitsOnStageAndTakesItsShardsAlong) {
    play({"r r b r"});
    std::vector<Handle<ParticleEmitter>> shards;
    Broadcaster::addAppListener(events::ChapterState::PUSH_OVER, &owner, [&](DisplayObject* over) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(over))
            shards.emplace_back(emitter);
    });
    auto* layer = owner.make<SpriteContainer>();
    Brick* brick = layer->add<Brick>(3, 3, 2);
    EXPECT_EQ(brick->hit(), 0);
    appBroadcast(events::ChapterState::PUSH_OVER, layer);
    EXPECT_EQ(brick->hit(), 2);
    EXPECT_THAT(shards, testing::IsEmpty());
    brick->setHit(5);
    EXPECT_EQ(brick->hit(), 2);

    brick->setHit(1);
    ASSERT_EQ(shards.size(), 3);
    EXPECT_TRUE(std::ranges::all_of(shards, [](const auto& one) { return one && one->isEmitting(); }));
    brick->destroy();
    EXPECT_TRUE(std::ranges::none_of(shards, [](const auto& one) { return bool(one); }));
}

TEST_F(Swaps, DiceMoveTheWalkerAndItemsFillTheMeter) {
    play({"1 3 b 1", "", "k k b k"});
    int steps = 0;
    Broadcaster::addAppListener(events::BorderCharacter::ADD_TARGET_POSITION, &owner, [&](int more) { steps += more; });
    swap({3, 2}, {2, 2});
    swap({3, 0}, {2, 0});
    waitForBoard();
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(heard(events::ObjectiveBar::INCREMENT_BAR), 3);
}

TEST_F(Swaps, TheSelectionEndsWhenItsGemFalls) {
    play({"g", "r r b r"});
    swap({3, 0}, {2, 0});
    tap({0, 1});
    EXPECT_EQ(playtest::runningBoard()->selection->gemSelected(), &gem({0, 1}));
    waitForBoard();
    EXPECT_EQ(playtest::runningBoard()->selection->gemSelected(), nullptr);
}

TEST_F(Swaps, AHintShowsAfterFiveIdleSeconds) {
    play({"r r b r"});
    const auto pulses = [&](Cell cell) { return gem(cell).scaleX > 1; };
    game->wait(4.5);
    EXPECT_FALSE(pulses({3, 0}));
    game->wait(1);
    EXPECT_TRUE(pulses({0, 0}) && pulses({1, 0}) && pulses({3, 0}));
    EXPECT_FALSE(pulses({2, 0}));
}

TEST_F(Swaps, ADeadBoardIsReshuffledWithTheClockStopped) {
    play({"O"});
    game->waitUntil("the shuffle", [&] { return heard(events::HourGlass::STOP_CLOCK) == 1; });
    tap({3, 3});
    EXPECT_EQ(playtest::runningBoard()->selection->gemSelected(), nullptr);

    waitForBoard();
    EXPECT_EQ(heard(events::HourGlass::RESUME_CLOCK), 1);
    EXPECT_EQ(gem({0, 0}).type(), GemIds::ROCK);
    EXPECT_FALSE(findPossibleMoves(playtest::runningBoard()->layout()).empty());
    EXPECT_EQ(playtest::findFault(*playtest::runningBoard()), std::nullopt);
}

TEST_F(Swaps, ABoardThatNoShuffleHelpsExplodesInstead) {
    const std::string rocks = "O O O O O O O";
    play({rocks, rocks, rocks, rocks, rocks, rocks, rocks});
    game->waitUntil("the explosions", [&] { return heard(events::HourGlass::RESUME_CLOCK) == 1; });
    EXPECT_THAT(heard(GEM_ROCK), testing::AllOf(testing::Gt(0), testing::Le(12)));
    waitForBoard();
}

TEST_F(Swaps, PenGemsTurnBackAfterTheBonusGame) {
    play({"1 k 3 . o r"});
    appBroadcast(events::Gem::ACTIVE_SCRUMBLE);
    EXPECT_EQ(gem({0, 0}).type(), GemIds::PENSWORD);
    EXPECT_EQ(gem({4, 0}).type(), GemIds::POWERUP_BOMB);
    EXPECT_EQ(gem({5, 0}).type(), GemIds::RED);
    appBroadcast(events::Gem::DEACTIVATE_SCRUMBLE);
    EXPECT_EQ(gem({2, 0}).type(), GemIds::DICE_3);
    EXPECT_EQ(gem({4, 0}).type(), GemIds::POWERUP_BOMB);
}

} // namespace
