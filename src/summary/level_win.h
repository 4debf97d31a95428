#pragma once

#include "models/config/qvr_config.h"

struct ObjectiveItem;

// A win that has been credited and saved, with the rewards of every player level that it reached. It is only left to
// be shown.
struct LevelWin {
    std::vector<ObjectiveItem*> objectives;
    // Of each objective: completed now, and never before.
    std::vector<bool> newlyAchieved;
    // Where the player stood before this win's stars.
    PlayerRank rankBefore;
};
