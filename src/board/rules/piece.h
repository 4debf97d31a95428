#pragma once

#include "board/rules/grid.h"
#include "models/gem_ids.h"

#include <string_view>

// The power-up that a gem carries on top of its kind.
enum class Special { NONE, BOMB, TIME, MULTIPLIER, HYPER_STAR, LINE_CRASHER, CROSS_FIRE };

// By its id in Powerups; NONE for any other text.
Special specialNamed(std::string_view powerupId);

// What the rules need to know of the gem in one cell.
struct Piece {
    // The kind that matching compares.
    GemKind kind = GemIds::EMPTY;
    Special special = Special::NONE;
    bool locked = false;
    bool ready = true;

    // Gems above it do not fall past it.
    bool stopsFall() const { return locked || kind == GemIds::WALL || kind == GemIds::BLOCK; }
    // The player can pick it up, and a reshuffle moves it.
    bool isLoose() const { return !locked && !GemIds::isObstacle(kind); }
    bool canTakeSpecial() const { return special == Special::NONE && !GemIds::isObstacle(kind); }

    bool operator==(const Piece&) const = default;
};

using Layout = Grid<Piece>;
