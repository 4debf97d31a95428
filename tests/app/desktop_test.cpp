#include "platform/files.h"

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
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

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

// An X display of its own, which nobody sees, for the game's real window. Xvfb and xdotool are among the packages.
class VirtualDisplay {
public:
    VirtualDisplay() {
        start();
        if (!answers(std::chrono::seconds(20))) {
            stop();
            throw std::runtime_error("Xvfb does not answer on " + m_name + ": " + said());
        }
    }

    VirtualDisplay(const VirtualDisplay&) = delete;

    ~VirtualDisplay() {
        stop();
        std::error_code ignored;
        std::filesystem::remove(m_log, ignored);
    }

    std::vector<std::string> variables() const { return {"DISPLAY=" + m_name, "SDL_VIDEODRIVER=x11"}; }

    // What a tool on this display printed, which fails the test unless the tool succeeded.
    std::string run(std::vector<std::string> arguments) const {
        std::optional<std::string> printed = tool(arguments);
        EXPECT_TRUE(printed) << arguments[0] << " " << arguments[1] << " failed: ./check installs it";
        return printed.value_or("");
    }

private:
    void start() {
        int number[2];
        if (::pipe2(number, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        std::vector<std::string> arguments{"Xvfb", "-displayfd",  "3",         "-screen",
                                           "0",    "1200x900x24", "-nolisten", "tcp"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, number[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int failed =
            ::posix_spawnp(&m_id, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(number[1]);
        // The server writes the number and its newline apart and ends if the pipe is shut between the two,
        // so the whole line is read before the pipe is closed.
        std::string digits;
        char block[16];
        for (ssize_t count; !failed && !digits.ends_with('\n') && (count = ::read(number[0], block, sizeof block)) > 0;)
            digits.append(block, static_cast<size_t>(count));
        ::close(number[0]);
        if (!digits.ends_with('\n') || digits.size() == 1)
            throw std::runtime_error("cannot start Xvfb: ./check installs it");
        m_name = ":" + digits.substr(0, digits.size() - 1);
    }

    // It names the display a moment before it takes connections, and a busy machine makes that moment long.
    bool answers(std::chrono::seconds patience) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!tool({"xdotool", "getdisplaygeometry"})) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    void stop() const {
        ::kill(m_id, SIGTERM);
        ::waitpid(m_id, nullptr, 0);
    }

    // The server's own account of a display that never answered, for the failure message.
    std::string said() const {
        std::ifstream file(m_log);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
    }

    // What a tool printed, if it succeeded.
    std::optional<std::string> tool(std::vector<std::string> arguments) const {
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        std::vector<std::string> variables{"DISPLAY=" + m_name};
        for (char** entry = environ; *entry; ++entry)
            variables.emplace_back(*entry);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t id = -1;
        const int failed = ::posix_spawnp(&id, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                          pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        std::string printed;
        char block[256];
        for (ssize_t count; (count = ::read(output[0], block, sizeof block)) > 0;)
            printed.append(block, static_cast<size_t>(count));
        ::close(output[0]);
        int status = -1;
        if (!failed)
            ::waitpid(id, &status, 0);
        return status == 0 ? std::optional(printed) : std::nullopt;
    }

    pid_t m_id = -1;
    std::string m_name;
    std::string m_log =
        (std::filesystem::temp_directory_path() / ("xvfb-" + std::to_string(::getpid()) + ".log")).string();
};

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

// A window being resized is not read back until it has settled: the software driver does not survive meeting a
// drawable of another size than the one that it has just drawn.
TEST(DesktopTest, FiftyQuickResizesOfARealWindowEndNothing) {
    const VirtualDisplay display;
    for (const char* device : {"tablet", "phone"}) {
        const platform::TemporaryFolder storage;
        RunningGame game(storage.name(), {.flags = {"--device", device}, .variables = display.variables()});
        ASSERT_TRUE(game.waitForText(STARTED)) << device << "\n" << game.written();
        const std::string windows = display.run({"xdotool", "search", "--pid", std::to_string(game.id())});
        const std::string window = windows.substr(0, windows.find('\n'));
        for (int step = 0; step < 50; ++step) {
            display.run({"xdotool", "windowsize", window, step % 2 ? "1000" : "800", step % 2 ? "700" : "600"});
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Long enough for the window to be asked again, once it has settled.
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
