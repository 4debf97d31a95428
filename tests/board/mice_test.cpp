/*
 * Checks how mice on a running board take hits, ride falling gems, hop and die. Hits are broadcast
 * by cell rather than sent to a mouse, and a mouse's death is seen by its handle turning empty or
 * by the count of KILL_MOUSE.
 */
#include "board/gem.h"
#include "board/mice/mouse_character.h"
#include "board/mice/mouse_manager.h"
#include "events/gem_manager.h"
#include "events/mouse_character.h"
#include "services/board_geometry.h"
#include "support/level_test.h"

namespace {

// No level has mice, so the test brings its own.
class MiceTest : public LevelTest {
protected:
    Handle<MouseCharacter> release(const MouseModel& model, Cell cell) {
        play({});
        auto* layer = owner.make<SpriteContainer>();
        appBroadcast(events::ChapterState::PUSH_OVER, layer);
        Handle<MouseCharacter> mouse = layer->add<MouseCharacter>(*layer, model);
        mouse->setPositionDirect(cell);
        return mouse;
    }

    // Every error must name a "mouse_" asset, so one with another cause still fails the test.
    void TearDown() override {
        // They have no art.
        for (const std::string& error : takeErrors())
            EXPECT_THAT(error, testing::HasSubstr("mouse_"));
        LevelTest::TearDown();
    }

    static Gem* gemAt(Cell cell) { return appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull(); }
    static void hit(Cell cell) { appBroadcast(events::MouseCharacter::CHECK_HIT, cell.column, cell.line); }
};

// A rider is hit where its gem has fallen to, and still where it sat down.
class MiceRiderTest : public MiceTest, public testing::WithParamInterface<bool> {};

TEST_P(MiceRiderTest, FallsWithItsGemAndIsHitWhereItOrTheGemSat) {
    constexpr Cell SAT{3, 5}, FALLEN{3, 4};
    const auto mouse = release({.health = 1, .skinName = "mouse", .distancePerMove = 2}, SAT);
    Gem* ridden = gemAt(SAT);
    appBroadcast(events::GemManager::ALLOW_CASCADE, false);
    // The gem right below the ridden one goes, so the ridden gem drops by one line and takes the
    // mouse along. The blast next door must cost the mouse no health.
    gemAt(FALLEN)->explode();
    game->waitUntil("the fall", [&] { return ridden->line() == FALLEN.line; });
    EXPECT_EQ(mouse->cell(), FALLEN);
    EXPECT_EQ(mouse->health(), 1);

    if (GetParam())
        ridden->explode();
    else
        hit(SAT);
    // With a health of 1 a single hit is enough, whether it comes from the ridden gem's explosion
    // or from a hit on the cell the mouse has already left.
    EXPECT_FALSE(mouse);
    EXPECT_EQ(heard(events::ObjectiveManager::KILL_MOUSE), 1);
}

INSTANTIATE_TEST_SUITE_P(Struck, MiceRiderTest, testing::Values(true, false),
                         [](const auto& test) { return test.param ? "GemsCell" : "OwnCell"; });

TEST_F(MiceTest, AHitDuringAHopReplacesIt) {
    constexpr Cell START{3, 3};
    const auto mouse = release({.health = 9, .skinName = "mouse", .flying = true, .distancePerMove = 3}, START);
    const Point corner = mouse->position();
    // This hit is beside the mouse and costs nothing. The five on START follow two frames apart
    // and all count, so health goes from 9 to 4.
    hit({2, 3});
    for (int i = 0; i < 5; ++i) {
        hit(START);
        game->step(2);
    }
    game->wait(2);

    EXPECT_EQ(mouse->health(), 4);
    const Cell end = mouse->cell();
    EXPECT_NE(end, START);
    // START is the middle of the seven by seven board, so the way from there to the end cell must
    // equal the way the mouse has moved. Anything left over from a replaced hop would show up as a
    // difference.
    EXPECT_EQ(mouse->position() - corner, BoardGeometry::cellCenter(end.column, end.line) - BoardGeometry::center());
    EXPECT_EQ(mouse->currentAnimation(), "mouse.idle");
}

TEST_F(MiceTest, AMouseThatCannotMoveStaysPut) {
    const auto mouse = release({.health = 2, .skinName = "mouse", .distancePerMove = 0}, {0, 0});
    hit({0, 0});
    game->wait(1);
    EXPECT_EQ(mouse->cell(), (Cell{0, 0}));
    hit({0, 0});
    EXPECT_FALSE(mouse);
}

TEST_F(MiceTest, TheManagerPutsEveryMouseOnTheBoard) {
    play({});
    const MouseModel mice[] = {{.health = 1, .skinName = "mouse"}, {.health = 1, .skinName = "mouse", .flying = true}};
    auto* layer = owner.make<SpriteContainer>();
    appBroadcast(events::ChapterState::PUSH_OVER, layer);
    layer->make<MouseManager>(layer, mice);
    for (int i = 0; i < BOARD_SIZE * BOARD_SIZE; ++i)
        hit({i % BOARD_SIZE, i / BOARD_SIZE});
    EXPECT_EQ(heard(events::ObjectiveManager::KILL_MOUSE), 2);
}

} // namespace
