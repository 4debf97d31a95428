/*
 * Holds one table of slot types for the border and one for the garden, and finds a type's row in
 * the table of its ring. A type may stand in both with different figures: MUNCHKIN_BOY scores 100
 * and counts 0 times on the border, but scores 50 and counts once in the garden. Rows of the two
 * tables refer to each other through their targets, so a change to one often concerns the other.
 */
#include "bake/levels/slot_rules.h"

#include "models/level/space_points.h"
#include "models/lookup.h"

namespace bake {
namespace {

using S = SpacePoints;
using enum SlotRule::Return;
using enum Ring;

// The columns are type, score, counts, returns and target. A row without a target keeps argument
// -1 and so names no slot. PIXIE_DUST has {0, GARDEN}: its argument 0 names a garden slot that
// need only exist, since no partner is given. A FROM_GARDEN type can be the partner of a garden
// row, as DIRT is for CRATE and SCALE for MERMAID.
constexpr SlotRule BORDER_RULES[] = {
    {S::BOMB, 0, 0, NEVER},
    {S::MULTIPLIER, 0, 0, NEVER},
    {S::HOUR_GLASS, 0, 0, NEVER},
    {S::HYPER_STAR, 0, 0, NEVER},
    {S::CROSS_FIRE, 0, 0, NEVER},
    {S::LINE_CRASHER, 0, 0, NEVER},

    {S::RABBIT_CAKE, 100, 1, ON_METER},
    {S::MUSICNOTE, 100, 0, ON_METER},
    {S::ACORN, 100, 0, ON_METER},
    {S::CUP, 200, 0, ON_METER},
    {S::ROSE, 100, 0, ON_METER},
    {S::GAVEL, 100, 1, BY_ITSELF},

    {S::STRAW, 100, 1, BY_ITSELF},
    {S::OILCAN, 100, 1, BY_ITSELF},
    {S::GOGGLE, 100, 1, BY_ITSELF},
    {S::TORCHE, 100, 0, ON_METER},
    {S::CRYSTALBALL, 100, 0, ON_METER},
    {S::MUNCHKIN_BOY, 100, 0, FROM_GARDEN},
    {S::MUNCHKIN_GIRL, 100, 0, FROM_GARDEN},

    {S::COMPASS, 100, 0, ON_METER},
    {S::LUGGAGE, 100, 0, ON_METER},
    {S::HOLY_WATER, 100, 0, ON_METER},
    {S::STAKE, 100, 0, ON_METER},
    {S::BLACK_ROSE, 100, 0, ON_METER},
    {S::BIRD, 100, 0, FROM_GARDEN},
    {S::DIRT, 100, 0, FROM_GARDEN},
    {S::LOVE_LETTER, 100, 0, FROM_GARDEN},

    {S::THIMBLE, 100, 0, ON_METER},
    {S::ARROWS, 100, 0, ON_METER},
    {S::PAN_DAGGER, 100, 0, ON_METER},
    {S::TOY_DOLL, 100, 0, ON_METER},
    {S::PHEONIX_NEST, 100, 1, ON_METER},
    {S::JOHN_HAT, 100, 1, BY_ITSELF},
    {S::TIGER_LILY, 100, 1, BY_ITSELF},
    {S::PIXIE_DUST, 100, 0, BY_ITSELF, {0, GARDEN}},
    {S::SCALE, 100, 0, FROM_GARDEN},

    {S::PEBBLES, 100, 0, ON_METER},
    {S::PAWPAWS, 100, 0, ON_METER},
    {S::JUNGLE_BIRD, 100, 0, ON_METER},
    {S::MEAT, 100, 0, ON_METER},
    {S::UNLIT_TORCHE_JUNGLE, 100, 0, ON_METER},
    {S::KNIFE, 100, 0, ON_METER},
    {S::BONE_PILE, 100, 0, FROM_GARDEN},
    {S::JUNGLE_SNAKE, 100, 0, FROM_GARDEN, {0, GARDEN}},
    {S::JUNGLE_MONKEY, 100, 0, FROM_GARDEN},
    {S::WOLF_RECUIT, 100, 0, FROM_GARDEN},
    {S::JUNGLE_PIG, 100, 0, FROM_GARDEN},
};

// A crate, grave stone or coffin takes a hit for each frame of its picture.
constexpr int BREAKABLE_FRAMES = 3;

// TEAPOT's {1, BORDER, S::CUP} means that its argument 1 names a border slot where a CUP must
// stand. Rows that set one of the flags at the end name their fields, because C++ does not let
// named and positional values mix. MUSHROOM counts 3 times, but a first argument of 2 makes that
// 2, and one of 5 leaves it at 3. The patrolling rows have no target, as their arguments are the
// slots of their walk.
constexpr SlotRule GARDEN_RULES[] = {
    {.type = S::MUSHROOM, .score = 50, .counts = 3, .returns = NEVER, .countsFromArgument = true},
    {.type = S::WILD_FLOWER, .score = 50, .counts = 4, .returns = NEVER, .countsFromArgument = true},
    {S::TEAPOT, 50, 1, BY_ITSELF, {1, BORDER, S::CUP}},
    {S::FLAMINGO, 200, 1, BY_ITSELF, {1, GARDEN, S::FLAMINGO}},
    {S::HOOP, 50, 0, NEVER},
    {S::CARD_SOLDIER, 100, 1, ON_METER},

    {S::CROW, 50, 1, ON_METER},
    {S::LOGS, 50, 3, NEVER},
    {S::EMERALD, 100, 2, NEVER},
    {S::MUNCHKIN_BOY, 50, 1, ON_METER, {0, BORDER, S::MUNCHKIN_BOY}},
    {S::MUNCHKIN_GIRL, 50, 1, ON_METER, {0, BORDER, S::MUNCHKIN_GIRL}},
    {.type = S::KALIDAH, .score = 200, .counts = 1, .returns = BY_ITSELF, .patrols = true},
    {.type = S::FLYINGMONKEY, .score = 200, .counts = 1, .returns = BY_ITSELF, .patrols = true},

    {S::SPIDER, 50, 1, ON_METER, {0, BORDER}},
    {S::UNLIT_TORCH, 50, 1, NEVER},
    {S::CANDLE_STICK, 50, 1, NEVER},
    {S::CRATE, 50, BREAKABLE_FRAMES, NEVER, {0, BORDER, S::DIRT}},
    {S::GRAVE_STONE, 50, BREAKABLE_FRAMES, NEVER, {0, BORDER, S::LOVE_LETTER}},
    {S::COFFIN, 50, BREAKABLE_FRAMES, NEVER},
    {.type = S::GUTTER_WOLF, .score = 200, .counts = 0, .returns = ON_METER, .patrols = true},

    {S::NIGHT_STAND, 100, 1, BY_ITSELF, {0, BORDER}},
    {S::STUMP, 100, 1, BY_ITSELF, {0, BORDER}},
    {S::VOLLEYBALL, 200, 1, BY_ITSELF, {1, GARDEN, S::VOLLEYBALL}},
    {S::PHEONIX, 100, 1, ON_METER, {0, BORDER}},
    {S::MERMAID, 100, 1, ON_METER, {1, BORDER, S::SCALE}},
    {S::CANNON, 50, 1, BY_ITSELF},
    {S::TOY_BLOCKS, 50, 1, NEVER},

    {S::DEER_SKULL, 50, 1, NEVER, {0, BORDER, S::BONE_PILE}},
    {S::JUNGLE_EGG, 50, 1, NEVER, {0, BORDER, S::JUNGLE_SNAKE}},
    {S::JUNGLE_PIG, 50, 1, NEVER, {1, BORDER, S::JUNGLE_PIG}},
    {S::WOLF_RECUIT, 50, 1, NEVER, {1, BORDER, S::WOLF_RECUIT}},
    {S::JUNGLE_MONKEY, 100, 1, ON_METER, {0, BORDER, S::JUNGLE_MONKEY}},
    {S::BUCK_BOULDER, 0, 1, ON_METER, {0, BORDER}},
    {S::CATTLE, 100, 1, BY_ITSELF},
};

} // namespace

// Any ring but BORDER is looked up in the garden table, so a third ring would need its own branch
// here.
const SlotRule* findSlotRule(Ring ring, std::string_view type) {
    return ring == BORDER ? findBy(BORDER_RULES, &SlotRule::type, type) : findBy(GARDEN_RULES, &SlotRule::type, type);
}

} // namespace bake
