#include "platform/files.h"
#include "playtest/virtual_display.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using playtest::pointers;

// How the game is started, beyond the storage folder.
struct Launch {
    std::vector<std::string> flags;
    // Before the test's own environment, so that they win.
    std::vector<std::string> variables;
    // On the size of the files that it writes.
    std::optional<rlim_t> fileSizeLimit;
};

// The game as a player starts it, in a window that nobody sees, on a storage folder of the test's.
class RunningGame {
public:
    explicit RunningGame(const std::string& storage, Launch launch = {}) {
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        std::vector<std::string> variables = launch.variables;
        // Under the sanitizers, the drivers' blocks at exit are no leaks of ours.
        for (const char* variable : {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                     "ASAN_OPTIONS=detect_leaks=0:intercept_tls_get_addr=0"})
            variables.emplace_back(variable);
        for (char** entry = environ; *entry; ++entry)
            variables.emplace_back(*entry);
        // Its notes on the window tell when the first picture is up.
        std::vector<std::string> arguments{GAME_PROGRAM, "--storage", storage, "--developer-notes"};
        arguments.insert(arguments.end(), launch.flags.begin(), launch.flags.end());
        std::vector<char*> environment = pointers(variables);
        std::vector<char*> argumentList = pointers(arguments);

        // Only calls that are safe after a fork of a process with threads, until the game replaces it.
        m_id = ::fork();
        // A kill of -1 would reach every process of ours: a game that was never started is never signalled.
        if (m_id < 0)
            throw std::runtime_error("cannot start the game");
        if (m_id == 0) {
            const rlim_t size = launch.fileSizeLimit.value_or(RLIM_INFINITY);
            const rlimit limit{size, size};
            if (::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::dup2(output[1], STDERR_FILENO) >= 0)
                ::execve(argumentList[0], argumentList.data(), environment.data());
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
    pid_t id() const { return m_id; }

private:
    // The sanitizers' build starts slowly.
    static constexpr std::chrono::seconds PATIENCE{90};

    pid_t m_id = -1;
    int m_output = -1;
    std::string m_written;
    std::optional<int> m_status;
};

// Its first picture has been shown, after all of the start-up that a signal could meet.
constexpr const char* STARTED = "its picture between frames";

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

// A window being resized is never read back: the software driver does not survive meeting a drawable of another size
// than the one that it has just drawn.
TEST(DesktopTest, FiftyQuickResizesOfARealWindowEndNothing) {
    const playtest::VirtualDisplay display;
    // What a tool on the display printed, which fails the test unless the tool succeeded.
    const auto run = [&display](std::vector<std::string> arguments) {
        std::optional<std::string> printed = display.tool(arguments);
        EXPECT_TRUE(printed) << arguments[0] << " " << arguments[1] << " failed: ./check installs it";
        return printed.value_or("");
    };
    for (const char* device : {"tablet", "phone"}) {
        const platform::TemporaryFolder storage;
        RunningGame game(storage.name(), {.flags = {"--device", device}, .variables = display.variables()});
        ASSERT_TRUE(game.waitForText(STARTED)) << device << "\n" << game.written();
        const std::string windows = run({"xdotool", "search", "--pid", std::to_string(game.id())});
        const std::string window = windows.substr(0, windows.find('\n'));
        for (int step = 0; step < 50; ++step) {
            run({"xdotool", "windowsize", window, step % 2 ? "1000" : "800", step % 2 ? "700" : "600"});
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Long enough for the frames after the last resize to be drawn.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_EQ(game.end(SIGTERM), 0) << device << "\n" << game.written();
    }
}

// A copy that cannot write its storage folder, or cannot have it to itself, would lose every win or save over another
// copy's: it says so in one line and ends, before its window opens.
TEST(DesktopTest, AStorageFolderThatCannotBeWrittenOrHeldIsRefusedInOneLine) {
    const platform::TemporaryFolder place;
    const std::string plainFile = place.name() + "/plain";
    std::ofstream(plainFile) << "not a folder";
    const std::string tooLong = place.name() + "/" + std::string(5000, 'x');
    struct Case {
        std::string storage;
        // Made in the folder before the game starts.
        std::function<void(const std::string&)> arrange;
        std::optional<rlim_t> fileSizeLimit;
        std::string line;
    };
    const auto folder = [&](const char* name) { return place.name() + "/" + name; };
    const std::vector<Case> cases{
        {plainFile, nullptr, {}, "The game cannot save in the storage folder " + plainFile + " (Not a directory)"},
        {tooLong, nullptr, {}, "The game cannot save in the storage folder " + tooLong + " (File name too long)"},
        {"/proc/self/x",
         nullptr,
         {},
         "The game cannot save in the storage folder /proc/self/x (No such file or directory)"},
        {folder("full"), nullptr, 0,
         "The game cannot save in the storage folder " + folder("full") + " (File too large)"},
        {folder("save-is-a-file"),
         [](const std::string& in) { std::ofstream(in + "/qvr_savedata") << "x"; },
         {},
         "The game cannot save in " + folder("save-is-a-file") + "/qvr_savedata (Not a directory)"},
        {folder("lock-is-a-folder"),
         [](const std::string& in) { std::filesystem::create_directory(in + "/.lock"); },
         {},
         "The game cannot hold the storage folder " + folder("lock-is-a-folder") + " for itself, since " +
             folder("lock-is-a-folder") + "/.lock cannot be locked (Is a directory)"},
        {folder("lock-leads-nowhere"),
         [](const std::string& in) { std::filesystem::create_symlink(in + "/gone/.lock", in + "/.lock"); },
         {},
         "The game cannot hold the storage folder " + folder("lock-leads-nowhere") + " for itself, since " +
             folder("lock-leads-nowhere") + "/.lock cannot be locked (Too many levels of symbolic links)"},
    };
    for (const Case& refused : cases) {
        if (refused.arrange) {
            std::filesystem::create_directories(refused.storage);
            refused.arrange(refused.storage);
        }
        RunningGame game(refused.storage, {.fileSizeLimit = refused.fileSizeLimit});
        EXPECT_EQ(game.wait(), 1) << refused.storage.substr(0, 80);
        EXPECT_THAT(game.written(), testing::StartsWith(refused.line)) << refused.storage.substr(0, 80);
        EXPECT_EQ(std::ranges::count(game.written(), '\n'), 1) << game.written();
    }
    // Nothing was made where the link pointed.
    EXPECT_FALSE(std::filesystem::exists(folder("lock-leads-nowhere") + "/gone"));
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

// Beyond what starting needs, the audio library's pool and the save fail as a disk that fills fails them, and the
// game carries on.
TEST(DesktopTest, AFileSizeLimitFailsTheWritesButEndsNothing) {
    const platform::TemporaryFolder storage;
    RunningGame game(storage.name(), {.fileSizeLimit = 4096});
    // The level files are copied into the storage folder as it starts.
    ASSERT_TRUE(game.waitForText("File too large")) << game.written();
    EXPECT_EQ(game.end(SIGTERM), 0) << game.written();
    EXPECT_FALSE(leftUnfinished(storage.name()));
}

} // namespace
