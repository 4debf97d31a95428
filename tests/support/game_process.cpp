/*
 * Runs a part of the current test in a second process, started from the same executable with a
 * filter for that one test. Two pipes keep the sides in step: next() sends a byte and waits, while
 * play() in the other process runs one step per byte and answers 'y' or 'n'. The environment
 * carries the part and the settings across, and the destructor ends the exchange and checks the
 * exit status.
 */
#include "support/game_process.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* PART = "GAME_PROCESS_PART";
constexpr const char* SETTINGS = "GAME_PROCESS_SETTINGS";
// Where a started process finds its orders and leaves its answers.
constexpr int GO = 3;
constexpr int DONE = 4;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

GameProcess::GameProcess(const std::string& part, const std::string& serverSettings) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> arguments{"/proc/self/exe",
                                       std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()};
    // These stand ahead of the inherited entries, so that getenv meets them before others of the
    // same name.
    std::vector<std::string> variables{std::string(PART) + "=" + part, std::string(SETTINGS) + "=" + serverSettings};
    for (char** entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        list.reserve(texts.size() + 1);
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };

    int go[2];
    int done[2];
    // Close-on-exec keeps this side's ends out of the new process: if it held its own copy of
    // go[1], closing m_go would never end its read.
    if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(done, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Spawned rather than forked: a fork would copy the server's threads' locks, but not the threads.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, go[0], GO);
    posix_spawn_file_actions_adddup2(&actions, done[1], DONE);
    pid_t id = -1;
    const int failed = ::posix_spawn(&id, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                     pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(go[0]);
    ::close(done[1]);
    m_go = go[1];
    m_done = done[0];
    if (failed)
        throw std::runtime_error("cannot start a process");
    m_id = id;
}

// The pipes close before the wait, because play() may be blocked reading its next order and
// returns only at the end of file.
GameProcess::~GameProcess() {
    ::close(m_go);
    ::close(m_done);
    int status = 0;
    if (::waitpid(m_id, &status, 0) != m_id || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the process that played a part failed";
}

bool GameProcess::next() {
    char passed = 0;
    return ::write(m_go, "!", 1) == 1 && ::read(m_done, &passed, 1) == 1 && passed == 'y';
}

std::string GameProcess::part() {
    return variable(PART);
}

std::string GameProcess::serverSettings() {
    return variable(SETTINGS);
}

void GameProcess::play(const std::vector<Step>& steps) {
    char order = 0;
    for (const Step& step : steps) {
        if (::read(GO, &order, 1) != 1)
            return;
        try {
            step();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // HasFailure looks at the whole test so far, so one failed step answers 'n' and the steps
        // after it don't run.
        const char passed = testing::Test::HasFailure() ? 'n' : 'y';
        if (::write(DONE, &passed, 1) != 1 || passed != 'y')
            return;
    }
}
