#pragma once

#include "core/events/broadcaster.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "playtest/session.h"

#include <gmock/gmock.h>

#include <deque>

// The whole game on its baked content, with all five books. The test fails if it logs an error or leaks an object.
class GameTest : public testing::Test {
protected:
    // Closes the game, if one runs, and starts it on the same storage folder. `prepare` may first change the machine.
    playtest::Session& start(const std::function<void(platform::Platform&)>& prepare = {}) {
        close();
        game.emplace(options);
        if (prepare)
            prepare(game->machine());
        game->start();
        return *game;
    }

    // Without a chance to save, as in a crash; runtime().quit() gives it one.
    void close() {
        game.reset();
        EXPECT_EQ(Object::population(), m_population) << "objects leaked";
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    }

    void SetUp() override { platform::clearLog(); }
    void TearDown() override { close(); }

    // For a test that expects errors: returns those logged so far, and forgives them.
    std::vector<std::string> takeErrors() {
        std::vector<std::string> errors = platform::loggedErrors();
        platform::clearLog();
        return errors;
    }

    // The names of the sounds that start from now on in this game, music among them, in the order they start.
    const std::vector<std::string>& heard() {
        std::vector<std::string>& names = m_heard.emplace_back();
        game->machine().mixer().observer = [this](const platform::Mixer::Playing& playing) {
            for (std::vector<std::string>& each : m_heard)
                each.push_back(playing.sound->name());
        };
        return names;
    }

    // How often an event is sent from now on.
    template <class E>
    const int& count(const E& event) {
        int& sent = m_counts.emplace_back();
        Broadcaster::addAppListener(event, &owner, [&sent] { ++sent; });
        return sent;
    }

    platform::TemporaryFolder storage;
    platform::Options options{.storageFolder = storage.name(), .allBooks = true};
    // For the test's own listeners.
    Object owner;
    std::optional<playtest::Session> game;

private:
    size_t m_population = Object::population();
    std::deque<std::vector<std::string>> m_heard;
    std::deque<int> m_counts;
};
