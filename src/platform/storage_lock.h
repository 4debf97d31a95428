#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Two copies of the game on one storage folder would each save over what the other has won.
class StorageInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds the storage folder for as long as it lives, making the folder if it is missing. The operating system lets go
// of it when the process ends, however it ends. A folder that cannot be locked at all, such as one on a file system
// without locks, is used all the same.
class StorageLock {
public:
    // Throws StorageInUse, with a sentence that says so, if another copy of the game holds the folder.
    explicit StorageLock(const std::string& storageFolder);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

private:
    int m_descriptor = -1;
};

} // namespace platform
