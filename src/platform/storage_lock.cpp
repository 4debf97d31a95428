#include "platform/storage_lock.h"

#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// Beside the save, never listed and never read.
constexpr const char* LOCK_FILE = "/.lock";

} // namespace

StorageLock::StorageLock(const std::string& storageFolder) {
    if (const std::string fault = writeFault(storageFolder); !fault.empty())
        throw StorageUnusable("The game cannot save in the storage folder " + storageFolder + " (" + fault +
                              "), so it ends: choose another folder with --storage.");
    const std::string lock = storageFolder + LOCK_FILE;
    // Not through a link, which could lead anywhere, or nowhere.
    m_descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A lock file that only its owner may write holds the folder all the same.
    if (m_descriptor < 0 && errno == EACCES)
        m_descriptor = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int fault = errno;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (fault == EWOULDBLOCK)
        throw StorageInUse("The game is already running with the storage folder " + storageFolder +
                           ", so this copy ends: close the other one first.");
    throw StorageUnusable("The game cannot hold the storage folder " + storageFolder + " for itself, since " + lock +
                          " cannot be locked (" + std::strerror(fault) +
                          "), so it ends: make that a plain file, or choose another folder with --storage.");
}

StorageLock::~StorageLock() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace platform
