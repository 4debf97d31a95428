#pragma once

#include <optional>
#include <string>
#include <string_view>

// What can stand in a board cell.
namespace GemIds {

enum Kind : int {
    BLUE,
    ORANGE, // Counts as blue for objectives.
    DICE_1,
    DICE_3,
    DICE, // What both dice match as.
    GREEN,
    PURPLE,
    RED,
    AXE,
    BUCKET,
    CORN,
    CROWN,
    SPOOL,
    TWISTER,
    HAT,
    HOOKAHFUEL,
    KEY,
    PAINTBRUSH,
    PEPPER,
    TART,
    WHIP,
    HOLY_WATER,
    WHEEL,
    WEDDING_RING,
    FLY,
    BUBBLE,
    ANCHOR,
    BALL,
    PIRATE_FLAG,
    SOAP,
    STARPAN,
    TIGERLILY,
    WONDERLAND,
    OZ,
    DRACULA,
    PAN,
    COG,
    SMOKE,
    SIGN,
    CAKE,
    PAINTBUCKET,
    FORK,
    STRAW,
    OIL,
    MEDAL,
    CAGE,
    BLUE_ORB,
    GARLIC,
    SKULL,
    WODDEN_STAKE,
    FOG,
    HOOKSHOOK,
    PIXIE_DUST,
    CANNONBALL,
    BOW,
    BUTTON,
    CLOCK,
    SKELETON_KEY,
    WALL,   // Fixed, and stops the refill until it is destroyed.
    ROCK,   // Falls like a gem, but never matches.
    BLOCK,  // Fixed for good.
    HOLE,   // Gems fall past it.
    EMPTY,  // A cell that the refill could not reach.
    RANDOM, // Only in level files: drawn from the spawn odds.
    HYPERSTAR,
    PENSWORD, // What gems without a colour become during the bonus game.
    POWERUP_BOMB,
    BONUS, // Only in spawn odds: the bonus game's own row.
    SHERE_KHAN,
    RANN,
    JUNGLEBOOK,
    CLAWS,
    FLINT,
    COAL,
    PAWPRINT,
    TIGERSKIN,
    COBRA,
    ENERGY,
    NEST,
    DEMONEYES,
    CRATE, // Only a look: some chapters draw their rocks so.
};
inline constexpr int COUNT = CRATE + 1;

// The name that level files, tutorial tables and textures use.
std::string_view name(int kind);
// "gem_" and the name.
std::string textureName(int kind);
std::optional<Kind> find(std::string_view name);
// As find, but an unknown name is BLUE.
Kind getGemId(std::string_view name);

// The kind that matching compares: DICE for both dice, else the kind itself.
constexpr Kind checkKind(int kind) {
    return kind == DICE_1 || kind == DICE_3 ? DICE : static_cast<Kind>(kind);
}

constexpr bool isColour(int kind) {
    return kind == BLUE || kind == ORANGE || kind == GREEN || kind == PURPLE || kind == RED;
}

// No gem at all: it cannot be selected, shuffled or given a power-up.
constexpr bool isObstacle(int kind) {
    return kind == WALL || kind == ROCK || kind == BLOCK || kind == HOLE || kind == EMPTY;
}

// It can be part of a run.
constexpr bool canMatch(int kind) {
    return !isObstacle(kind) && kind != HYPERSTAR;
}

// It fills the event meter when it explodes: a chapter's item or a book's gem.
bool isMeterItem(int kind);

} // namespace GemIds

using GemKind = GemIds::Kind;
