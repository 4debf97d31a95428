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

} // namespace

// The save file and the level files are not among them: the save manager reads those from the disk.
Folders common() {
    const Path package = inApplication("package_common");
    return {package / "audio", package / "language", package / "particles", package / deviceTextures(),
            package / "textures/common"};
}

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

    // The first book's common files and its first chapter ship with the game; all else is downloaded.
    const bool bookShips = bookId == books::BOOK_WONDERLAND;
    const Path ofBook = bookShips ? inApplication(found->package) : inStorage(found->package);
    const Path ofChapter = chapterId == books::FIRST_CHAPTER ? ofBook : inStorage(found->package);
    const Path audio = ofChapter / "audio" / chapterId;
    const Path pictures = ofChapter / deviceTextures() / chapterId;
    if (bookShips)
        folders.insert(folders.end(), {ofBook / "textures/common", ofBook / "particles", audio});
    else
        folders.insert(folders.end(), {audio, ofBook / "particles", ofBook / deviceTextures() / "common"});
    folders.push_back(pictures / "game");

    if (showStoryboard)
        folders.insert(folders.end(), {ofBook / "audio/common", pictures / "storyboard/intro"});
    if (isLastLevel)
        folders.push_back(pictures / "bonus");
    if (isLastLevel && chapterId == found->chapterId(books::CHAPTERS_PER_BOOK)) {
        if (!showStoryboard)
            folders.push_back(ofBook / "audio/common");
        folders.push_back(pictures / "storyboard/final");
    }
    return folders;
}

} // namespace asset_folders
