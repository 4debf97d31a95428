/*
 * Small file and text helpers for the rest of the bake, which turn a failure to read or write into
 * an Error that names the path.
 */
#include "bake/driver/files.h"

#include "bake/driver/error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace bake {

std::string readFile(const std::string& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    std::string bytes(failure ? 0 : size, '\0');
    std::ifstream in(path, std::ios::binary);
    // An empty file passes, since reading zero bytes succeeds; a file that shrank after its size
    // was taken fails.
    if (failure || !in.read(bytes.data(), std::ssize(bytes)))
        throw Error({path}, "cannot be read");
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    // Flushing brings out a write error while it can still be thrown. A folder that could not be
    // made shows up here too.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush())
        throw Error({path}, "cannot be written");
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).string());
    // Directory order is unspecified; sorting keeps the plan's order the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

int lineAt(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a//b" gives "a", "" and "b". The <= lets an empty text, or one that ends in a separator,
    // give an empty last piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace bake
