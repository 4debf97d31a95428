#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The test that runs, started again in a process of its own to play one part: two games are then alive at once, and
// meet on the server of the first process. The part takes its steps one at a time, when that process says so.
class GameProcess {
public:
    using Step = std::function<void()>;

    // In the test's own process.
    GameProcess(const std::string& part, const std::string& serverSettings);
    GameProcess(const GameProcess&) = delete;
    // Fails the test if the part failed.
    ~GameProcess();

    // Runs the next step, and tells whether it passed; a process that has crashed passes nothing.
    bool next();

    // Empty in the test's own process.
    static std::string part();
    // Those of the first process.
    static std::string serverSettings();
    // In a started process: takes the steps as told, until one fails.
    static void play(const std::vector<Step>& steps);

private:
    int m_id = -1;
    int m_go = -1;
    int m_done = -1;
};
