#pragma once

#include "platform/files.h"

// Which folders go into which asset store, in the order of loading, for the device kind of the run.
namespace asset_folders {

using Folders = std::vector<platform::Path>;

Folders common();
// Those whose pictures interleave all over a level's board and bars.
Folders drawnTogether();
Folders splash();
Folders menu();
Folders book(std::string_view bookId);
Folders level(std::string_view bookId, std::string_view chapterId, bool showStoryboard, bool isLastLevel);
// What only the win and loss screens at a level's end show.
Folders summary();
// What only the bonus game of a chapter's last level shows.
Folders bonus(std::string_view bookId, std::string_view chapterId);

} // namespace asset_folders
