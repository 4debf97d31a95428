#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A storage folder that this copy cannot have to itself, or cannot write: playing on would lose every win, or save
// over what another copy has won. The sentence says why, on one line.
class StorageUnusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Two copies of the game on one storage folder would each save over what the other has won.
class StorageInUse : public StorageUnusable {
public:
    using StorageUnusable::StorageUnusable;
};

// Holds the storage folder for as long as it lives, making the folder if it is missing. The operating system lets go
// of it when the process ends, however it ends.
class StorageLock {
public:
    // Throws StorageInUse if another copy of the game holds the folder, and StorageUnusable if the folder cannot be
    // made, written or held.
    explicit StorageLock(const std::string& storageFolder);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

private:
    int m_descriptor = -1;
};

} // namespace platform
