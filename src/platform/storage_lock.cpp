#include "platform/storage_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// Beside the save, never listed and never read.
constexpr const char* LOCK_FILE = "/.lock";

} // namespace

StorageLock::StorageLock(const std::string& storageFolder) {
    std::error_code ignored;
    std::filesystem::create_directories(storageFolder, ignored);
    m_descriptor = ::open((storageFolder + LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int fault = errno;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (fault == EWOULDBLOCK)
        throw StorageInUse("The game is already running with the storage folder " + storageFolder +
                           ", so this copy ends: close the other one first.");
}

StorageLock::~StorageLock() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace platform
