#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file or folder below one of the game's two folders. One that tries to leave it, by ".." or a leading slash, does
// not exist and cannot be written.
struct Path {
    enum class Root { APPLICATION, STORAGE };

    Root root = Root::APPLICATION;
    std::string relative;

    Path operator/(std::string_view below) const;
    // For "a/b/gems.xml": "a/b", "gems.xml", "gems" and ".xml".
    Path parent() const;
    std::string name() const;
    std::string baseName() const;
    std::string extension() const;

    bool operator==(const Path&) const = default;
};

Path inApplication(std::string_view relative);
Path inStorage(std::string_view relative);

enum class WriteStep { OPEN, WRITE, SYNC, RENAME };

// The read-only application folder and the writable storage folder. The installed packages show through the storage
// folder wherever it has no file of its own. Everything but writing may be done from any thread.
class Files {
public:
    // Without a packages folder there is no lower layer.
    Files(std::string applicationFolder, std::string storageFolder, std::string packagesFolder);

    bool exists(const Path& path) const { return !locate(path).empty(); }
    // Nothing the game stores or ships is larger: a download of more is refused too.
    static constexpr uint64_t MAX_READ_BYTES = uint64_t{64} << 20;

    // Only a regular file is read, so that a pipe or a device in its place cannot hold the game up, and only up to
    // MAX_READ_BYTES, so that a huge file cannot take all memory. The fault, if asked for, then says why there is
    // nothing.
    std::optional<std::string> read(const Path& file, std::string* fault = nullptr) const;
    std::optional<uint64_t> size(const Path& file) const;
    // The files in a folder, without or with those of its subfolders, sorted. A missing folder has none.
    std::vector<Path> list(const Path& folder) const;
    std::vector<Path> listTree(const Path& folder) const;
    // The name that the operating system has for it; empty if it does not exist.
    std::string locate(const Path& path) const;
    // Whether the storage folder has a file of its own there, rather than the installed packages'.
    bool ownsFile(const Path& file) const;
    // Why nothing can be saved in a folder of the storage; empty if something can.
    std::string writeFault(const Path& folder) const;

    // Replaces a storage file, making missing folders. Whatever happens, the old file or the new one is there, whole.
    // Of failures in a row, the first is noted in the log with its reason.
    // Unless told to wait for the disk, which flush() then does for all such writes at once, and much sooner.
    [[nodiscard]] bool write(const Path& file, std::string_view bytes, bool waitForDisk = true) const;
    // Waits until all that has been written to the storage folder is on the disk.
    [[nodiscard]] bool flush() const;
    // These two work on the storage folder's own files only. The fault, if asked for, says why a rename failed.
    bool rename(const Path& from, const Path& to, std::string* fault = nullptr) const;
    bool remove(const Path& file) const;

    // Whether a write waits for the disk. A temporary folder need not survive a power cut.
    bool durable = true;
    // For tests: this step of every write fails, WRITE after half of the bytes.
    std::optional<WriteStep> failsAt;

private:
    std::vector<std::string> candidates(const Path& path) const;
    std::string writable(const Path& file) const;
    std::vector<Path> collect(const Path& folder, bool recursive) const;

    std::string m_application;
    std::string m_storage;
    std::string m_packages;
    mutable bool m_failing = false;
};

// Why nothing can be saved in a folder anywhere on the machine, which is made if it is missing: empty if a file can be
// written there and flushed to the disk. Leaves nothing behind.
std::string writeFault(const std::string& folder);

// A regular file anywhere on the machine, if it is no larger than the limit.
std::optional<std::string> readNativeFile(const std::string& name, std::string* fault = nullptr,
                                          uint64_t limit = UINT64_MAX);

// The same, read from its start a block at a time, so that a large file need never be in memory whole.
class NativeFile {
public:
    explicit NativeFile(const std::string& name);
    ~NativeFile();
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    // Up to `length` bytes: fewer only at the end of the file, or on a fault.
    size_t read(char* into, size_t length);
    // Why it cannot be read any further, or nothing.
    const std::string& fault() const { return m_fault; }
    // As it was when opened.
    uint64_t size() const { return m_size; }

private:
    int m_descriptor = -1;
    uint64_t m_size = 0;
    std::string m_fault;
};

// A new folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace platform
