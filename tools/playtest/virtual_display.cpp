/*
 * Keeps an Xvfb server running as a child process for as long as the object lives, and runs
 * programs against it. The constructor starts the server, learns the display's name through a pipe
 * and then polls until a tool gets an answer. Programs go through printed(), which points them at
 * the display by their environment and returns their output only if they succeed.
 */
#include "playtest/virtual_display.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace playtest {

// The list points into the strings themselves, so `texts` must outlive it and stay unchanged while
// it is in use.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

// The process id in the name keeps the logs of processes that run side by side apart.
VirtualDisplay::VirtualDisplay()
    : m_log((std::filesystem::temp_directory_path() / ("xvfb-" + std::to_string(::getpid()) + ".log")).string()) {
    start();
    constexpr int PATIENCE = 20;
    if (!answers(PATIENCE)) {
        // The destructor does not run when a constructor throws, so the server has to be ended
        // here. It has then also finished writing the log that said() reads.
        stop();
        throw std::runtime_error("Xvfb does not answer on " + m_name + ": " + said());
    }
}

VirtualDisplay::~VirtualDisplay() {
    stop();
    std::error_code ignored;
    std::filesystem::remove(m_log, ignored);
}

void VirtualDisplay::start() {
    int number[2];
    if (::pipe2(number, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // With -displayfd the server picks a free display number itself and writes it to descriptor 3.
    std::vector<std::string> arguments{"Xvfb", "-displayfd", "3", "-screen", "0", "1200x900x24", "-nolisten", "tcp"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends of the pipe close on exec, but the copy made here does not carry that flag, so the
    // server keeps just this one.
    posix_spawn_file_actions_adddup2(&actions, number[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The call returns an error number, with 0 for success.
    const int failed =
        ::posix_spawnp(&m_id, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(number[1]);
    // The server writes the number and its newline apart and ends if the pipe is shut between the two, so the whole
    // line is read before the pipe is closed.
    std::string digits;
    char block[16];
    // The number can arrive in pieces: "9", "9" and a newline add up to display ":99". A server
    // that ends early closes the pipe, and the loop stops without a newline.
    for (ssize_t count; !failed && !digits.ends_with('\n') && (count = ::read(number[0], block, sizeof block)) > 0;)
        digits.append(block, static_cast<size_t>(count));
    ::close(number[0]);
    // Covers a failed spawn, a line cut short and a newline with no number before it.
    if (!digits.ends_with('\n') || digits.size() == 1)
        throw std::runtime_error("cannot start Xvfb: ./check installs it");
    m_name = ":" + digits.substr(0, digits.size() - 1);
}

// It names the display a moment before it takes connections, and a busy machine makes that moment long.
bool VirtualDisplay::answers(int seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The deadline is looked at only after a failed try, so there is always at least one.
    while (!tool({"xdotool", "getdisplaygeometry"})) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void VirtualDisplay::stop() const {
    ::kill(m_id, SIGTERM);
    ::waitpid(m_id, nullptr, 0);
}

// The server's own account of a display that never answered, for the failure message.
std::string VirtualDisplay::said() const {
    std::ifstream file(m_log);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Keeps the end of a long log, where the latest messages are.
    constexpr size_t MOST = 2000;
    return text.size() > MOST ? text.substr(text.size() - MOST) : text;
}

std::optional<std::string> VirtualDisplay::tool(std::vector<std::string> arguments) const {
    return printed(std::move(arguments), false);
}

std::optional<std::string> VirtualDisplay::show(std::vector<std::string> arguments) const {
    return printed(std::move(arguments), true);
}

std::optional<std::string> VirtualDisplay::printed(std::vector<std::string> arguments, bool window) const {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Before the environment's own, so that they win.
    std::vector<std::string> variables = this->variables();
    for (char** entry = environ; *entry; ++entry)
        variables.emplace_back(*entry);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Hides the complaints of tools, such as those that answers() provokes while the server is not
    // ready yet.
    if (!window)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = -1;
    const int failed = ::posix_spawnp(&id, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                      pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string printed;
    char block[256];
    // Reads to the end before waiting for the program. The other way round, one that prints more
    // than the pipe holds would block on its output and never end.
    for (ssize_t count; (count = ::read(output[0], block, sizeof block)) > 0;)
        printed.append(block, static_cast<size_t>(count));
    ::close(output[0]);
    // Stays at -1 if nothing was spawned, which gives no result. A program that succeeds without
    // printing gives an empty string instead.
    int status = -1;
    if (!failed)
        ::waitpid(id, &status, 0);
    return status == 0 ? std::optional(printed) : std::nullopt;
}

} // namespace playtest
