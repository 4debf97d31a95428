#pragma once

#include "core/events/broadcaster.h"
#include "engine/animation/juggler.h"
#include "engine/display/stage.h"
#include "engine/lifetime/run_wide.h"
#include "platform/log.h"

#include <gmock/gmock.h>

#include <cmath>

// A tablet's stage and the default clock, with no game on them. The test fails if it logs an error or leaks an object.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { platform::clearLog(); }

    void TearDown() override {
        owner.destroy();
        resetRunWideState();
        EXPECT_EQ(Object::population(), m_population) << "objects leaked";
        EXPECT_THAT(platform::loggedErrors(), testing::IsEmpty());
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            defaultJuggler().advanceTime(FRAME_TIME);
            Object::collectDestroyed();
        }
    }
    void wait(double seconds) { step(static_cast<int>(std::lround(seconds / FRAME_TIME))); }
    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    // For a test that expects errors: returns those logged so far, and forgives them.
    std::vector<std::string> takeErrors() {
        std::vector<std::string> errors = platform::loggedErrors();
        platform::clearLog();
        return errors;
    }

    Object owner;

private:
    size_t m_population = Object::population();

protected:
    Stage& stage = *owner.make<Stage>(1024, 768);
};
