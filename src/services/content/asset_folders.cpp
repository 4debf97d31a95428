#include "services/content/asset_folders.h"

#include "models/books.h"
#include "platform/log.h"
#include "services/constants.h"

namespace asset_folders {
namespace {

using platform::inApplication;
using platform::inStorage;
using platform::Path;

std::string deviceTextures() {
    return "textures/" + std::to_string(Constants::assetPackage()) + "x";
}

const books::Book* knownBook(std::string_view bookId) {
    const books::Book* found = books::find(bookId);
    if (!found)
        platform::logError("there is no book \"" + std::string(bookId) + "\"");
    return found;
}

// The first book's common files and its first chapter ship with the game; all else is downloaded.
bool bookShips(std::string_view bookId) {
    return bookId == books::BOOK_WONDERLAND;
}

Path ofBook(const books::Book& book) {
    return bookShips(book.id) ? inApplication(book.package) : inStorage(book.package);
}

Path ofChapter(const books::Book& book, std::string_view chapterId) {
    return chapterId == books::FIRST_CHAPTER ? ofBook(book) : inStorage(book.package);
}

Path picturesOf(const books::Book& book, std::string_view chapterId) {
    return ofChapter(book, chapterId) / deviceTextures() / chapterId;
}

} // namespace

// The save file and the level files are not among them: the save manager reads those from the disk.
Folders common() {
    const Path package = inApplication("package_common");
    return {package / "audio", package / "language", package / "particles", package / deviceTextures(),
            package / "textures/common"};
}

// The bake packs the pages of these folders to one width (its STACKED_FOLDERS), so that laid one below another they
// leave no empty texels: change the two lists together.
Folders drawnTogether() {
    const Path everyLevel = inApplication("package_common_ingame");
    return {inApplication("package_common/textures/common"), everyLevel / "textures/common",
            everyLevel / deviceTextures()};
}

Folders splash() {
    return {inApplication("package_common/textures/loading")};
}

Folders menu() {
    const Path package = inApplication("package_menu");
    return {package / "path", package / deviceTextures(), package / "textures/common"};
}

Folders book(std::string_view bookId) {
    const books::Book* found = knownBook(bookId);
    return found ? Folders{inApplication("package_menu/books/common") / found->package} : Folders{};
}

Folders level(std::string_view bookId, std::string_view chapterId, bool showStoryboard, bool isLastLevel) {
    const Path everyLevel = inApplication("package_common_ingame");
    Folders folders{everyLevel / deviceTextures(), everyLevel / "textures/common", everyLevel / "particles"};
    const books::Book* found = knownBook(bookId);
    if (!found)
        return folders;

    const Path book = ofBook(*found);
    const Path audio = ofChapter(*found, chapterId) / "audio" / chapterId;
    const Path pictures = picturesOf(*found, chapterId);
    if (bookShips(bookId))
        folders.insert(folders.end(), {book / "textures/common", book / "particles", audio});
    else
        folders.insert(folders.end(), {audio, book / "particles", book / deviceTextures() / "common"});
    folders.push_back(pictures / "game");

    if (showStoryboard)
        folders.insert(folders.end(), {book / "audio/common", pictures / "storyboard/intro"});
    if (isLastLevel && chapterId == found->chapterId(books::CHAPTERS_PER_BOOK)) {
        if (!showStoryboard)
            folders.push_back(book / "audio/common");
        folders.push_back(pictures / "storyboard/final");
    }
    return folders;
}

// Each of the chapter's own groups has a folder of its pictures of the group's name; the level's end is every level's.
std::vector<HeldBack> heldBack(std::string_view bookId, std::string_view chapterId, bool isLastLevel) {
    const books::Book* found = knownBook(bookId);
    if (!found)
        return {};
    const Path pictures = picturesOf(*found, chapterId);
    std::vector<HeldBack> groups{{held_back::POWERUP, {pictures / held_back::POWERUP}},
                                 {held_back::SUMMARY, {inApplication("package_common_ingame/textures/summary")}}};
    if (isLastLevel)
        for (const std::string_view group : {held_back::BONUS, held_back::BONUS_WIN, held_back::BONUS_LOSE})
            groups.push_back({group, {pictures / group}});
    return groups;
}

} // namespace asset_folders
