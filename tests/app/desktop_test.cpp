#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The game as a player starts it, in a window that nobody sees, on a storage folder of the test's.
class RunningGame {
public:
    // Under a limit on the size of the files that it writes, if given.
    explicit RunningGame(const std::string& storage, std::optional<rlim_t> fileSizeLimit = {}) {
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                           // Under the sanitizers, the drivers' blocks at exit are no leaks of ours.
                                           "ASAN_OPTIONS=detect_leaks=0:intercept_tls_get_addr=0"};
        for (char** entry = environ; *entry; ++entry)
            variables.emplace_back(*entry);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string program = GAME_PROGRAM;
        std::string flag = "--storage";
        std::string folder = storage;
        // Its notes on the window tell when the first picture is up.
        std::string notes = "--developer-notes";
        char* arguments[] = {program.data(), flag.data(), folder.data(), notes.data(), nullptr};

        // Only calls that are safe after a fork of a process with threads, until the game replaces it.
        m_id = ::fork();
        // A kill of -1 would reach every process of ours: a game that was never started is never signalled.
        if (m_id < 0)
            throw std::runtime_error("cannot start the game");
        if (m_id == 0) {
            const rlimit limit{fileSizeLimit.value_or(RLIM_INFINITY), fileSizeLimit.value_or(RLIM_INFINITY)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::dup2(output[1], STDERR_FILENO) >= 0)
                ::execve(arguments[0], arguments, environment.data());
            ::_exit(127);
        }
        ::close(output[1]);
        m_output = output[0];
    }

    RunningGame(const RunningGame&) = delete;

    ~RunningGame() {
        if (!m_status)
            ::kill(m_id, SIGKILL);
        wait();
        ::close(m_output);
    }

    // What it wrote on its error stream until a line held the text, it ended, or the patience ran out.
    bool waitForText(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (text.empty() || m_written.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{m_output, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char block[4096];
            const ssize_t count = ::read(m_output, block, sizeof block);
            if (count <= 0)
                return text.empty();
            m_written.append(block, static_cast<size_t>(count));
        }
        return true;
    }

    // The exit status, or 128 and the signal that ended it.
    int end(int signal) {
        ::kill(m_id, signal);
        return wait();
    }

    int wait() {
        if (!m_status) {
            // One that would run on is ended, and fails whatever waited for its end.
            if (!waitForText(""))
                ::kill(m_id, SIGKILL);
            int status = 0;
            ::waitpid(m_id, &status, 0);
            m_status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        return *m_status;
    }

    const std::string& written() const { return m_written; }

private:
    // The sanitizers' build starts slowly.
    static constexpr std::chrono::seconds PATIENCE{90};

    pid_t m_id = -1;
    int m_output = -1;
    std::string m_written;
    std::optional<int> m_status;
};

// Its first picture has been shown, after all of the start-up that a signal could meet.
constexpr const char* STARTED = "The window keeps its picture";

bool leftUnfinished(const std::string& storage) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(storage))
        if (entry.path().native().ends_with(".unfinished"))
            return true;
    return false;
}

TEST(DesktopTest, ASecondCopyOnTheSameStorageSaysSoInOneLineAndEnds) {
    const platform::TemporaryFolder storage;
    RunningGame first(storage.name());
    ASSERT_TRUE(first.waitForText(STARTED)) << first.written();

    RunningGame second(storage.name());
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(second.written(), "The game is already running with the storage folder " + storage.name() +
                                    ", so this copy ends: close the other one first.\n");
    EXPECT_EQ(first.end(SIGTERM), 0);

    RunningGame third(storage.name());
    EXPECT_TRUE(third.waitForText(STARTED)) << third.written();
}

// A closed terminal ends the game as a request to quit does, which saves.
TEST(DesktopTest, TheEndOfTheTerminalSavesAndQuitsAsARequestToQuitDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        const platform::TemporaryFolder storage;
        RunningGame game(storage.name());
        ASSERT_TRUE(game.waitForText(STARTED)) << game.written();
        EXPECT_EQ(game.end(signal), 0) << strsignal(signal) << "\n" << game.written();
    }
}

// The audio library's pool and the save then fail as a full disk fails them, and the game carries on.
TEST(DesktopTest, AFileSizeLimitFailsTheWritesButEndsNothing) {
    const platform::TemporaryFolder storage;
    RunningGame game(storage.name(), 0);
    // The level files are copied into the storage folder as it starts.
    ASSERT_TRUE(game.waitForText("File too large")) << game.written();
    EXPECT_EQ(game.end(SIGTERM), 0) << game.written();
    EXPECT_FALSE(leftUnfinished(storage.name()));
}

} // namespace
