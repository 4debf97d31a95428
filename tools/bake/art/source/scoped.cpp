/*
 * Scores how close two source paths are, a higher score meaning nearer. The tests run from the
 * closest relation to the loosest, and the first that holds decides.
 */
#include "bake/art/source/scoped.h"

#include <algorithm>

namespace bake {
namespace {

enum Nearness { ANYWHERE = 0, SHARED = 100, SAME_BOOK = 200, SAME_FOLDER = 300, NAMESAKE = 400, SAME_FILE = 500 };

std::string_view upToLast(std::string_view path, char mark) {
    return path.substr(0, path.rfind(mark));
}

} // namespace

int nearness(const std::string& contentFolder, const std::string& from, const std::string& to) {
    if (from == to)
        return SAME_FILE;
    if (upToLast(from, '.') == upToLast(to, '.'))
        return NAMESAKE;
    if (upToLast(from, '/') == upToLast(to, '/'))
        return SAME_FOLDER;
    // With content folder "content", content/books/one/a/x.svg and content/books/one/b/y.svg share
    // three slashes, so 3 - 0 - 1 gives 2 and a score of 202.
    const auto parting = std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first;
    const auto commonFolders = static_cast<int>(std::count(from.begin(), parting, '/') -
                                                std::count(contentFolder.begin(), contentFolder.end(), '/') - 1);
    if (commonFolders >= 2)
        return SAME_BOOK + commonFolders;
    return to.starts_with(contentFolder + "/shared/") ? SHARED : ANYWHERE + std::max(commonFolders, 0);
}

} // namespace bake
