#pragma once

#include "core/events/broadcaster.h"
#include "engine/animation/juggler.h"
#include "engine/lifetime/run_wide.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/platform.h"

#include <gmock/gmock.h>

#include <cmath>

// A simulated machine with a tablet's stage, and no game on it. The test fails if it logs an error or leaks an object.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const platform::Options& options = {})
        : machine(platform::Platform::Kind::SIMULATED, options) {}

    void SetUp() override { platform::clearLog(); }

    void TearDown() override {
        owner.destroy();
        m_runtime.reset();
        EXPECT_EQ(Object::population(), m_population) << "objects leaked";
        EXPECT_THAT(platform::loggedErrors(), testing::IsEmpty());
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime().step();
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

    platform::Platform machine;
    Object owner;

private:
    size_t m_population = Object::population();
    std::optional<Runtime> m_runtime{std::in_place, 1024, 768};

protected:
    Stage& stage = m_runtime->stage();
};
