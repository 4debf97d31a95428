/*
 * Turns paths below two roots into native names, and reads, lists and replaces the files there.
 * Lookups go through candidates(), which puts the storage folder before the installed packages;
 * changes go through writable(), which knows the storage folder alone. Both answer a path that
 * would leave its root with nothing. write() builds the content under a temporary name and renames
 * it over the target, and it shares m_failing with flush() so that a run of failures is logged
 * once.
 */
#include "platform/files.h"

#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// What a crash leaves of a write. Listings pass over it, and the next write of that file replaces it.
constexpr std::string_view UNFINISHED = ".unfinished";

bool staysInside(const std::string& relative) {
    // With a slash at both ends, one search finds ".." as a whole component anywhere: "a/.."
    // becomes "/a/../" and is refused, while "a..b" passes. A NUL is refused because system calls
    // would end the name there.
    const std::string bounded = "/" + relative + "/";
    return !relative.starts_with('/') && bounded.find("/../") == std::string::npos &&
           relative.find('\0') == std::string::npos;
}

// Closes a file descriptor at the end of its scope.
struct Descriptor {
    // Negative if the open failed. The struct owns it and must not be copied, since both copies
    // would close it.
    int number;

    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }
};

// On failure errno is still that of the write, and the callers build their reason from it. A short
// write drops the bytes taken and goes on; an interrupted one is repeated.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename survives a power cut only once its folder is on the disk too.
void syncFolder(const fs::path& folder) {
    const Descriptor descriptor{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (descriptor.number >= 0)
        ::fsync(descriptor.number);
}

} // namespace

Path Path::operator/(std::string_view below) const {
    // An empty base gets no slash, since a leading one would make staysInside() refuse the result:
    // "" / "a" is "a", and "x" / "a" is "x/a".
    const bool separated = relative.empty() || relative.ends_with('/');
    return {root, relative + (separated ? "" : "/") + std::string(below)};
}

Path Path::parent() const {
    return {root, fs::path(relative).parent_path()};
}

std::string Path::name() const {
    return fs::path(relative).filename();
}

std::string Path::baseName() const {
    return fs::path(relative).stem();
}

std::string Path::extension() const {
    // The last dot counts, but not a leading one: "a.tar.gz" gives ".gz", and ".hidden" gives
    // nothing.
    return fs::path(relative).extension();
}

Path inApplication(std::string_view relative) {
    return {Path::Root::APPLICATION, std::string(relative)};
}

Path inStorage(std::string_view relative) {
    return {Path::Root::STORAGE, std::string(relative)};
}

Files::Files(std::string applicationFolder, std::string storageFolder, std::string packagesFolder)
    : m_application(std::move(applicationFolder)), m_storage(std::move(storageFolder)),
      m_packages(std::move(packagesFolder)) {}

std::vector<std::string> Files::candidates(const Path& path) const {
    if (!staysInside(path.relative))
        return {};
    if (path.root == Path::Root::APPLICATION)
        return {m_application + "/" + path.relative};
    if (m_packages.empty())
        return {m_storage + "/" + path.relative};
    // The order is the precedence: locate() takes the first that exists, so a storage file hides
    // the package's file of the same name.
    return {m_storage + "/" + path.relative, m_packages + "/" + path.relative};
}

std::string Files::writable(const Path& file) const {
    // The empty name doubles as a refusal: system calls fail on it, which is why rename() and
    // remove() need no check of their own.
    return file.root == Path::Root::STORAGE && staysInside(file.relative) ? m_storage + "/" + file.relative : "";
}

std::string Files::locate(const Path& path) const {
    for (const std::string& name : candidates(path))
        if (::access(name.c_str(), F_OK) == 0)
            return name;
    return {};
}

bool Files::ownsFile(const Path& file) const {
    const std::string own = writable(file);
    return !own.empty() && ::access(own.c_str(), F_OK) == 0;
}

std::string Files::writeFault(const Path& folder) const {
    const std::string native = writable(folder);
    // Qualified, because the member of the same name hides the free function.
    return native.empty() ? "it lies outside the storage folder" : platform::writeFault(native);
}

std::optional<std::string> Files::read(const Path& file, std::string* fault) const {
    // For a missing or refused path locate() gives an empty name, which cannot be opened, so the
    // fault is filled in for those too.
    return readNativeFile(locate(file), fault, MAX_READ_BYTES);
}

std::optional<uint64_t> Files::size(const Path& file) const {
    std::error_code error;
    const uint64_t bytes = fs::file_size(locate(file), error);
    return error ? std::nullopt : std::optional(bytes);
}

std::vector<Path> Files::list(const Path& folder) const {
    return collect(folder, false);
}

std::vector<Path> Files::listTree(const Path& folder) const {
    return collect(folder, true);
}

std::vector<Path> Files::collect(const Path& folder, bool recursive) const {
    // Merges the layers: a name found in both is listed once, and the names come out sorted.
    std::set<std::string> names;
    for (const std::string& layer : candidates(folder)) {
        // The length to cut off for a name relative to the folder: 10 for "/s/levels", so
        // "/s/levels/a.xml" becomes "a.xml". For the root folder the layer already ends with its
        // slash.
        const size_t prefixLength = layer.size() + (layer.ends_with('/') ? 0 : 1);
        std::error_code error;
        // A missing layer sets the error at once and adds nothing. An error on the way ends that
        // layer but keeps the names found.
        for (fs::recursive_directory_iterator entry(layer, error), end; !error && entry != end;
             entry.increment(error)) {
            // Needed for every entry, since each increment turns recursion on again.
            if (!recursive)
                entry.disable_recursion_pending();
            const std::string& name = entry->path().native();
            // An entry may be gone before it is examined; it then does not count as a regular
            // file.
            std::error_code vanished;
            if (entry->is_regular_file(vanished) && !name.ends_with(UNFINISHED))
                names.insert(name.substr(prefixLength));
        }
    }
    std::vector<Path> files;
    files.reserve(names.size());
    for (const std::string& name : names)
        files.push_back(folder / name);
    return files;
}

bool Files::write(const Path& file, std::string_view bytes, bool waitForDisk) const {
    const fs::path target = writable(file);
    if (target.empty()) {
        logInfo("Cannot write " + file.relative + ": it lies outside the storage folder");
        return false;
    }
    // Beside the target, so that the rename stays within one folder and can replace the old file
    // in a single step.
    const std::string unfinished = target.native() + std::string(UNFINISHED);
    const auto fail = [&](WriteStep step, const char* doing) {
        // Taken before the unlink, which may change errno. A failure staged by failsAt sets no
        // errno, so EIO stands for it.
        const std::string reason = std::strerror(failsAt == step ? EIO : errno);
        ::unlink(unfinished.c_str());
        if (!std::exchange(m_failing, true))
            logInfo("Cannot " + std::string(doing) + " " + target.native() + ": " + reason);
        return false;
    };

    std::error_code folderFault;
    fs::create_directories(target.parent_path(), folderFault);
    // Made anew, so that a link planted at the temporary name cannot carry the bytes out of the storage folder.
    ::unlink(unfinished.c_str());
    const Descriptor out{::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    // Of a folder that could not be made, the open would only say that it is not there.
    if (out.number < 0 && folderFault) {
        ::unlink(unfinished.c_str());
        if (!std::exchange(m_failing, true))
            logInfo("Cannot create the folder " + target.parent_path().native() + ": " + folderFault.message());
        return false;
    }
    if (out.number < 0 || failsAt == WriteStep::OPEN)
        return fail(WriteStep::OPEN, "create");
    // A staged failure still writes the first half, 2 bytes of 5, so that there is a partial file
    // to clean up.
    const bool cutShort = failsAt == WriteStep::WRITE;
    if (!writeAll(out.number, cutShort ? bytes.substr(0, bytes.size() / 2) : bytes) || cutShort)
        return fail(WriteStep::WRITE, "write");
    const bool waits = durable && waitForDisk;
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete bytes. A staged failure ignores `durable`, so it also works in a temporary
    // folder.
    if ((waitForDisk && failsAt == WriteStep::SYNC) || (waits && ::fsync(out.number) != 0))
        return fail(WriteStep::SYNC, "flush");
    // What is renamed into place must still be the file just written, never something put at its name since.
    struct stat written {
    }, named{};
    // fstat describes the open file, lstat whatever bears the name now, without following a link.
    // Equal device and inode numbers mean that they are one file.
    const bool same = ::fstat(out.number, &written) == 0 && ::lstat(unfinished.c_str(), &named) == 0 &&
                      S_ISREG(named.st_mode) && named.st_dev == written.st_dev && named.st_ino == written.st_ino;
    // A mismatch sets no errno of its own, and fail() reports what it finds there.
    if (!same)
        errno = EEXIST;
    if (failsAt == WriteStep::RENAME || !same || std::rename(unfinished.c_str(), target.c_str()) != 0)
        return fail(WriteStep::RENAME, "replace");
    if (waits)
        syncFolder(target.parent_path());
    // Ends the run of failures, so the next one is logged again.
    m_failing = false;
    return true;
}

bool Files::flush() const {
    // Without `durable` nothing is opened or awaited. Otherwise syncfs flushes the whole file
    // system that holds the folder, which covers all earlier writes at once.
    const Descriptor folder{durable ? ::open(m_storage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1};
    if (failsAt == WriteStep::SYNC || (durable && (folder.number < 0 || ::syncfs(folder.number) != 0))) {
        if (!std::exchange(m_failing, true))
            logInfo("Cannot flush " + m_storage + ": " + std::strerror(failsAt == WriteStep::SYNC ? EIO : errno));
        return false;
    }
    // m_failing stays as it is: only a completed write() clears it.
    return true;
}

bool Files::rename(const Path& from, const Path& to, std::string* fault) const {
    // Unlike write(), this neither makes missing folders nor waits for the disk.
    if (failsAt != WriteStep::RENAME && std::rename(writable(from).c_str(), writable(to).c_str()) == 0)
        return true;
    if (fault)
        *fault = std::strerror(failsAt == WriteStep::RENAME ? EIO : errno);
    return false;
}

bool Files::remove(const Path& file) const {
    return ::unlink(writable(file).c_str()) == 0;
}

std::string writeFault(const std::string& folder) {
    std::error_code made;
    fs::create_directories(folder, made);
    if (made)
        return made.message();
    if (!fs::is_directory(folder, made))
        return "it is not a folder";
    // A block, since a full disk may still take an empty file.
    std::string probe = folder + "/.written-XXXXXX";
    // Replaces the X's in the string itself, so `probe` then holds the name to unlink.
    const Descriptor out{::mkostemp(probe.data(), O_CLOEXEC)};
    if (out.number < 0)
        return std::strerror(errno);
    const std::string block(4096, '\0');
    const bool written = writeAll(out.number, block) && ::fsync(out.number) == 0;
    // Kept before the unlink can change it.
    const int fault = errno;
    ::unlink(probe.c_str());
    return written ? "" : std::strerror(fault);
}

std::optional<std::string> readNativeFile(const std::string& name, std::string* fault, uint64_t limit) {
    NativeFile in(name);
    std::string bytes;
    // Checked before any block is read; a file of exactly the limit is accepted.
    if (in.fault().empty() && in.size() > limit) {
        if (fault)
            *fault = "it is larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    char block[1 << 16];
    // Zero means the end or a fault, so the fault is looked at after the loop, and bytes read
    // before one are dropped.
    while (const size_t count = in.read(block, sizeof block))
        bytes.append(block, count);
    if (in.fault().empty())
        return bytes;
    if (fault)
        *fault = in.fault();
    return std::nullopt;
}

NativeFile::NativeFile(const std::string& name) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    m_descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat facts {};
    // A failure is only recorded: m_fault keeps read() off the descriptor, and the destructor
    // still closes one that was opened.
    if (m_descriptor < 0 || ::fstat(m_descriptor, &facts) != 0)
        m_fault = std::strerror(errno);
    else if (!S_ISREG(facts.st_mode))
        m_fault = "it is not a regular file";
    else
        m_size = static_cast<uint64_t>(facts.st_size);
}

NativeFile::~NativeFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

size_t NativeFile::read(char* into, size_t length) {
    size_t done = 0;
    // One call may return less than asked, so this goes on until the block is full. After a fault,
    // the bytes already read are still counted.
    while (m_fault.empty() && done < length) {
        const ssize_t count = ::read(m_descriptor, into + done, length - done);
        if (count == 0)
            break;
        if (count > 0)
            done += static_cast<size_t>(count);
        else if (errno != EINTR)
            m_fault = std::strerror(errno);
    }
    return done;
}

TemporaryFolder::TemporaryFolder() : m_name(fs::temp_directory_path() / "orbelline-XXXXXX") {
    // Fills in the X's within m_name, which must therefore be writable and names the real folder
    // from here on.
    if (!::mkdtemp(m_name.data()))
        fatal("Cannot create " + m_name + ": " + std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    // Without an error code remove_all could throw, and that would end the program in a
    // destructor; a folder that resists is left behind.
    std::error_code ignored;
    fs::remove_all(m_name, ignored);
}

} // namespace platform
