#pragma once

#include <iterator>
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

// The name of each kind, as level files, tutorial tables and textures spell it.
inline constexpr std::string_view S_BLUE = "blue";
inline constexpr std::string_view S_ORANGE = "orange";
inline constexpr std::string_view S_DICE_1 = "dice_1";
inline constexpr std::string_view S_DICE_3 = "dice_3";
inline constexpr std::string_view S_DICE = "dice";
inline constexpr std::string_view S_GREEN = "green";
inline constexpr std::string_view S_PURPLE = "purple";
inline constexpr std::string_view S_RED = "red";
inline constexpr std::string_view S_AXE = "axe";
inline constexpr std::string_view S_BUCKET = "bucket";
inline constexpr std::string_view S_CORN = "corn";
inline constexpr std::string_view S_CROWN = "crown";
inline constexpr std::string_view S_SPOOL = "spool";
inline constexpr std::string_view S_TWISTER = "twister";
inline constexpr std::string_view S_HAT = "hat";
inline constexpr std::string_view S_HOOKAHFUEL = "hookahfuel";
inline constexpr std::string_view S_KEY = "key";
inline constexpr std::string_view S_PAINTBRUSH = "paintbrush";
inline constexpr std::string_view S_PEPPER = "pepper";
inline constexpr std::string_view S_TART = "tart";
inline constexpr std::string_view S_WHIP = "whip";
inline constexpr std::string_view S_HOLY_WATER = "holywater";
inline constexpr std::string_view S_WHEEL = "wheel";
inline constexpr std::string_view S_WEDDING_RING = "weddingring";
inline constexpr std::string_view S_FLY = "fly";
inline constexpr std::string_view S_BUBBLE = "bubble";
inline constexpr std::string_view S_ANCHOR = "anchor";
inline constexpr std::string_view S_BALL = "ball";
inline constexpr std::string_view S_PIRATE_FLAG = "pirate_flag";
inline constexpr std::string_view S_SOAP = "soap";
inline constexpr std::string_view S_STARPAN = "starpan";
inline constexpr std::string_view S_TIGERLILY = "tigerlily";
inline constexpr std::string_view S_WONDERLAND = "wonderland";
inline constexpr std::string_view S_OZ = "oz";
inline constexpr std::string_view S_DRACULA = "dracula";
inline constexpr std::string_view S_PAN = "pan";
inline constexpr std::string_view S_COG = "cog";
inline constexpr std::string_view S_SMOKE = "smoke";
inline constexpr std::string_view S_SIGN = "sign";
inline constexpr std::string_view S_CAKE = "cake";
inline constexpr std::string_view S_PAINTBUCKET = "paintbucket";
inline constexpr std::string_view S_FORK = "fork";
inline constexpr std::string_view S_STRAW = "straw";
inline constexpr std::string_view S_OIL = "oil";
inline constexpr std::string_view S_MEDAL = "medal";
inline constexpr std::string_view S_CAGE = "cage";
inline constexpr std::string_view S_BLUE_ORB = "blueorb";
inline constexpr std::string_view S_GARLIC = "garlic";
inline constexpr std::string_view S_SKULL = "skull";
inline constexpr std::string_view S_WODDEN_STAKE = "woodenstake";
inline constexpr std::string_view S_FOG = "fog";
inline constexpr std::string_view S_HOOKSHOOK = "hookshook";
inline constexpr std::string_view S_PIXIE_DUST = "pixie_dust";
inline constexpr std::string_view S_CANNONBALL = "cannonball";
inline constexpr std::string_view S_BOW = "bow";
inline constexpr std::string_view S_BUTTON = "button";
inline constexpr std::string_view S_CLOCK = "clock";
inline constexpr std::string_view S_SKELETON_KEY = "skeleton_key";
inline constexpr std::string_view S_WALL = "wall";
inline constexpr std::string_view S_ROCK = "rock";
inline constexpr std::string_view S_BLOCK = "block";
inline constexpr std::string_view S_HOLE = "hole";
inline constexpr std::string_view S_EMPTY = "empty";
inline constexpr std::string_view S_RANDOM = "r";
inline constexpr std::string_view S_HYPERSTAR = "hyperstar";
inline constexpr std::string_view S_PENSWORD = "pensword";
inline constexpr std::string_view S_POWERUP_BOMB = "powerup_bomb";
inline constexpr std::string_view S_BONUS = "bonus";
inline constexpr std::string_view S_SHERE_KHAN = "shereKhan";
inline constexpr std::string_view S_RANN = "rann";
inline constexpr std::string_view S_JUNGLEBOOK = "junglebook";
inline constexpr std::string_view S_CLAWS = "claws";
inline constexpr std::string_view S_FLINT = "flint";
inline constexpr std::string_view S_COAL = "coal";
inline constexpr std::string_view S_PAWPRINT = "pawprint";
inline constexpr std::string_view S_TIGERSKIN = "tigerskin";
inline constexpr std::string_view S_COBRA = "cobra";
inline constexpr std::string_view S_ENERGY = "energy";
inline constexpr std::string_view S_NEST = "nest";
inline constexpr std::string_view S_DEMONEYES = "demonEyes";
inline constexpr std::string_view S_CRATE = "crate";

// Indexed by kind.
inline constexpr std::string_view gemTypes[] = {
    S_BLUE,         S_ORANGE,       S_DICE_1,       S_DICE_3,       S_DICE,       S_GREEN,       S_PURPLE,
    S_RED,          S_AXE,          S_BUCKET,       S_CORN,         S_CROWN,      S_SPOOL,       S_TWISTER,
    S_HAT,          S_HOOKAHFUEL,   S_KEY,          S_PAINTBRUSH,   S_PEPPER,     S_TART,        S_WHIP,
    S_HOLY_WATER,   S_WHEEL,        S_WEDDING_RING, S_FLY,          S_BUBBLE,     S_ANCHOR,      S_BALL,
    S_PIRATE_FLAG,  S_SOAP,         S_STARPAN,      S_TIGERLILY,    S_WONDERLAND, S_OZ,          S_DRACULA,
    S_PAN,          S_COG,          S_SMOKE,        S_SIGN,         S_CAKE,       S_PAINTBUCKET, S_FORK,
    S_STRAW,        S_OIL,          S_MEDAL,        S_CAGE,         S_BLUE_ORB,   S_GARLIC,      S_SKULL,
    S_WODDEN_STAKE, S_FOG,          S_HOOKSHOOK,    S_PIXIE_DUST,   S_CANNONBALL, S_BOW,         S_BUTTON,
    S_CLOCK,        S_SKELETON_KEY, S_WALL,         S_ROCK,         S_BLOCK,      S_HOLE,        S_EMPTY,
    S_RANDOM,       S_HYPERSTAR,    S_PENSWORD,     S_POWERUP_BOMB, S_BONUS,      S_SHERE_KHAN,  S_RANN,
    S_JUNGLEBOOK,   S_CLAWS,        S_FLINT,        S_COAL,         S_PAWPRINT,   S_TIGERSKIN,   S_COBRA,
    S_ENERGY,       S_NEST,         S_DEMONEYES,    S_CRATE,
};
static_assert(std::size(gemTypes) == COUNT);

// Fills the name-to-kind dictionary that find reads. The game calls it once at start; a lookup before that fills it
// too.
void setupGemIds();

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
