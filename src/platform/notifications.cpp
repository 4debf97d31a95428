/*
 * Writes each reminder to the log, then keeps it in the order of scheduling.
 */
#include "platform/notifications.h"

#include "platform/log.h"

namespace platform {

void Notifications::schedule(Notification notification) {
    logInfo("Reminder at " + std::to_string(notification.unixSeconds) + ": " + notification.title + ": " +
            notification.text);
    // Moved last, since the log line still reads its texts.
    m_scheduled.push_back(std::move(notification));
}

} // namespace platform
