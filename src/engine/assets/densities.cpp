/*
 * Picks, from a list of files, the set for one density, and strips the density mark from names so
 * that either set answers to the same ones. Atlas pages are swapped by whole folder, other files
 * one by one.
 */
#include "engine/assets/densities.h"

#include <set>

namespace densities {
namespace {

constexpr std::string_view LEAN = ".lean";

bool isLean(const platform::Path& file) {
    return file.baseName().ends_with(LEAN);
}

} // namespace

bool leanFor(double windowScale) {
    return windowScale <= LEAN_UP_TO;
}

std::vector<platform::Path> chosen(const std::vector<platform::Path>& files, bool lean) {
    const std::set<std::string> names = [&] {
        std::set<std::string> all;
        for (const platform::Path& file : files)
            all.insert(file.relative);
        return all;
    }();
    const auto has = [&](const platform::Path& file) { return names.contains(file.relative); };
    // A folder's atlas is packed anew for each density, in as many pages as it takes, so pages do not pair up.
    std::set<std::string> withLeanPages;
    for (const platform::Path& file : files)
        if (isLean(file) && file.extension() == ".png")
            withLeanPages.insert(file.parent().relative);

    std::vector<platform::Path> wanted;
    for (const platform::Path& file : files) {
        const std::string extension = file.extension();
        // An .xml counts as a page when a .png of the same base name lies beside it; otherwise it
        // stands alone, as a skeleton does.
        const bool isPage =
            extension == ".png" || (extension == ".xml" && has(file.parent() / (file.baseName() + ".png")));
        // If a folder holds a0.png, a1.png and a0.lean.png, the lean choice drops both a0.png and
        // a1.png. Other files need a lean partner of their own name to be replaced.
        const bool replaced = isPage ? withLeanPages.contains(file.parent().relative)
                                     : has(file.parent() / (file.baseName() + std::string(LEAN) + extension));
        // A file without a lean replacement is kept at either density.
        if (isLean(file) ? lean : !(lean && replaced))
            wanted.push_back(file);
    }
    return wanted;
}

std::string assetName(const platform::Path& file) {
    std::string name = file.baseName();
    // "hero.lean.png" has the base name "hero.lean" and becomes "hero".
    if (name.ends_with(LEAN))
        name.resize(name.size() - LEAN.size());
    return name;
}

} // namespace densities
