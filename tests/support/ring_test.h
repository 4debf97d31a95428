/*
 * Stands in for a running level, so that what lives on the rings can be tested by itself. The
 * constructor lays out a border of 40 slots and a garden of 32, and listeners on `level` answer
 * the questions a real one would. A test lets time pass with play() and then reads from `trace`
 * what was broadcast.
 */
#pragma once

#include "core/component.h"
#include "engine/assets/asset_manager.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "models/level/space_points.h"
#include "services/game.h"
#include "services/level.h"
#include "support/engine_test.h"

// Two bare rings on a level's layers and clock, without a board or art. Events are noted in `trace`.
class RingTest : public EngineTest {
protected:
    RingTest() {
        using namespace events::ChapterState;
        for (int id = 0; id < 40; ++id)
            rings.borderSpace.slot.push_back({.id = id, .x = 20 * id, .y = 100});
        for (int id = 0; id < 32; ++id)
            rings.gardenSpace.slot.push_back({.id = id, .x = 20 * id, .y = 200});

        Game::services().assetsInGame = owner.make<AssetManager>();
        level.addAppListener(GET_SPACE_POINTS, [this] { return &rings; });
        level.addAppListener(GET_SCRUMBLE_ACTIVE, [this] { return bonusGame; });
        level.addAppListener(PUSH_OVER, [this](DisplayObject* object) { overlay->addChild(object); });
        Broadcaster::instance().observer = [this](std::string_view name, const std::string& arguments) {
            trace.push_back(std::string(name) + arguments);
        };
    }

    void TearDown() override {
        // The observer writes into this fixture, so it must be gone before the fixture is.
        Broadcaster::instance().observer = nullptr;
        // With no art to find, errors that begin with "Missing" are let through; any other fails
        // the test.
        for (const std::string& error : takeErrors())
            EXPECT_THAT(error, testing::StartsWith("Missing"));
        EngineTest::TearDown();
    }

    void play(double seconds) {
        // The epsilon keeps rounding in the summed time from adding a frame.
        for (double time = 0; time < seconds - TIME_EPSILON; time += FRAME_TIME) {
            Level::juggler().advanceTime(FRAME_TIME);
            appBroadcast(events::Game::UPDATE);
            step();
        }
    }

    // What followed the name in each broadcast of an event, as in " 39 0 1".
    template <class E>
    std::string argumentsOf(const E& event) const {
        // Several broadcasts run together in one string, in the order they were sent.
        std::string all;
        for (const std::string& line : trace)
            if (line.starts_with(event.name))
                all += line.substr(event.name.size());
        return all;
    }
    template <class E>
    long countOf(const E& event) const {
        // The whole line must equal the name, so a broadcast with arguments is not counted.
        return std::count(trace.begin(), trace.end(), event.name);
    }

    SpacePoints rings;
    bool bonusGame = false;
    std::vector<std::string> trace;
    Actor<>& level = *owner.make<Actor<>>();
    SpriteContainer* elements = stage.add<SpriteContainer>();
    SpriteContainer* overlay = stage.add<SpriteContainer>();
};
