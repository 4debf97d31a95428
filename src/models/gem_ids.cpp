#include "models/gem_ids.h"

#include "models/books.h"

#include <algorithm>

namespace GemIds {
namespace {

struct Named {
    Kind kind;
    std::string_view name;
};

constexpr Named NAMES[] = {
    {BLUE, "blue"},
    {ORANGE, "orange"},
    {DICE_1, "dice_1"},
    {DICE_3, "dice_3"},
    {DICE, "dice"},
    {GREEN, "green"},
    {PURPLE, "purple"},
    {RED, "red"},
    {AXE, "axe"},
    {BUCKET, "bucket"},
    {CORN, "corn"},
    {CROWN, "crown"},
    {SPOOL, "spool"},
    {TWISTER, "twister"},
    {HAT, "hat"},
    {HOOKAHFUEL, "hookahfuel"},
    {KEY, "key"},
    {PAINTBRUSH, "paintbrush"},
    {PEPPER, "pepper"},
    {TART, "tart"},
    {WHIP, "whip"},
    {HOLY_WATER, "holywater"},
    {WHEEL, "wheel"},
    {WEDDING_RING, "weddingring"},
    {FLY, "fly"},
    {BUBBLE, "bubble"},
    {ANCHOR, "anchor"},
    {BALL, "ball"},
    {PIRATE_FLAG, "pirate_flag"},
    {SOAP, "soap"},
    {STARPAN, "starpan"},
    {TIGERLILY, "tigerlily"},
    {WONDERLAND, "wonderland"},
    {OZ, "oz"},
    {DRACULA, "dracula"},
    {PAN, "pan"},
    {COG, "cog"},
    {SMOKE, "smoke"},
    {SIGN, "sign"},
    {CAKE, "cake"},
    {PAINTBUCKET, "paintbucket"},
    {FORK, "fork"},
    {STRAW, "straw"},
    {OIL, "oil"},
    {MEDAL, "medal"},
    {CAGE, "cage"},
    {BLUE_ORB, "blueorb"},
    {GARLIC, "garlic"},
    {SKULL, "skull"},
    {WODDEN_STAKE, "woodenstake"},
    {FOG, "fog"},
    {HOOKSHOOK, "hookshook"},
    {PIXIE_DUST, "pixie_dust"},
    {CANNONBALL, "cannonball"},
    {BOW, "bow"},
    {BUTTON, "button"},
    {CLOCK, "clock"},
    {SKELETON_KEY, "skeleton_key"},
    {WALL, "wall"},
    {ROCK, "rock"},
    {BLOCK, "block"},
    {HOLE, "hole"},
    {EMPTY, "empty"},
    {RANDOM, "r"},
    {HYPERSTAR, "hyperstar"},
    {PENSWORD, "pensword"},
    {POWERUP_BOMB, "powerup_bomb"},
    {BONUS, "bonus"},
    {SHERE_KHAN, "shereKhan"},
    {RANN, "rann"},
    {JUNGLEBOOK, "junglebook"},
    {CLAWS, "claws"},
    {FLINT, "flint"},
    {COAL, "coal"},
    {PAWPRINT, "pawprint"},
    {TIGERSKIN, "tigerskin"},
    {COBRA, "cobra"},
    {ENERGY, "energy"},
    {NEST, "nest"},
    {DEMONEYES, "demonEyes"},
    {CRATE, "crate"},
};
static_assert(std::size(NAMES) == COUNT && std::ranges::is_sorted(NAMES, {}, &Named::kind), "indexed by kind");

} // namespace

std::string_view name(int kind) {
    return kind >= 0 && kind < COUNT ? NAMES[kind].name : std::string_view{};
}

std::string textureName(int kind) {
    return "gem_" + std::string(name(kind));
}

std::optional<Kind> find(std::string_view name) {
    const Named* found = std::ranges::find(NAMES, name, &Named::name);
    return found == std::end(NAMES) ? std::nullopt : std::optional(found->kind);
}

Kind getGemId(std::string_view name) {
    return find(name).value_or(BLUE);
}

bool isMeterItem(int kind) {
    return kind == TIGERLILY || std::ranges::any_of(books::all(), [kind](const books::Book& book) {
               return book.gem == kind || std::ranges::count(book.chapterItems, kind) > 0;
           });
}

} // namespace GemIds
