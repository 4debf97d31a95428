#pragma once

#include "engine/display/sprite.h"

#include <string>

// A win, as far as it may be worth a post.
struct WonLevel {
    std::string chapterId;
    int level = 0;
    int score = 0;
    // It completed a player level.
    bool levelledUp = false;
};

// Adds the share popups that the win has earned a social player: one for a round player level, and one for the level.
void offerToShare(Sprite& parent, const WonLevel& win);
