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

// Pictures of a level that wait in its store, each group until the part of the level that draws them begins.
namespace held_back {
// The bonus game's boss as it stands and takes hits, from the bonus game's intro on.
inline constexpr std::string_view BONUS = "bonus";
// How it ends, once the bonus game knows whether the player has beaten the boss.
inline constexpr std::string_view BONUS_WIN = "bonusWin";
inline constexpr std::string_view BONUS_LOSE = "bonusLose";
// The chapter's power-up character, from the power-up's prompt until it is over.
inline constexpr std::string_view POWERUP = "powerup";
// The win and loss screens at the level's end, from the moment its backdrop starts to darken.
inline constexpr std::string_view SUMMARY = "summary";
} // namespace held_back

struct HeldBack {
    std::string_view group;
    Folders folders;
};
// Those of a level of the chapter, which come with level().
std::vector<HeldBack> heldBack(std::string_view bookId, std::string_view chapterId, bool isLastLevel);

} // namespace asset_folders
