#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Notification {
    std::string title;
    std::string text;
    int64_t unixSeconds = 0;
};

// Local notifications. The desktop has nobody to show them while the game is closed, so they are kept and logged.
class Notifications {
public:
    void schedule(Notification notification);
    const std::vector<Notification>& scheduled() const { return m_scheduled; }

private:
    std::vector<Notification> m_scheduled;
};

} // namespace platform
