#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace playtest {

// The texts as a list that ends in null, as a program's arguments and environment are given.
std::vector<char*> pointers(std::vector<std::string>& texts);

// An X display of its own, 1200 by 900, which nobody sees, for the game's real window. Xvfb and xdotool are among the
// packages.
class VirtualDisplay {
public:
    // Throws where the server does not start or answer.
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Of a program shown on this display.
    std::vector<std::string> variables() const { return {"DISPLAY=" + m_name, "SDL_VIDEODRIVER=x11"}; }

    // What a tool on this display printed, if it succeeded.
    std::optional<std::string> tool(std::vector<std::string> arguments) const;
    // The same of a program that shows a window here, whose error stream is passed on.
    std::optional<std::string> show(std::vector<std::string> arguments) const;

private:
    std::optional<std::string> printed(std::vector<std::string> arguments, bool window) const;
    void start();
    bool answers(int seconds) const;
    void stop() const;
    std::string said() const;

    pid_t m_id = -1;
    std::string m_name;
    std::string m_log;
};

} // namespace playtest
