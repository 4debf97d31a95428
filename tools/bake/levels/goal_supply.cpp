/*
 * Works out an upper bound on what a level can count of one kind, without simulating play.
 * goalSupply picks a source by the kind's name: the spawn odds and start board for gems, a ring's
 * slots for pick-ups, the brick layer for bricks, or a setting. What keeps coming back is worth
 * ENDLESS, and the level checks hold a goal's target against the result. Slots are rated through
 * their slot rules, and a border item may in turn depend on the garden slots that send it.
 */
#include "bake/levels/goal_supply.h"

#include "bake/levels/slot_rules.h"

#include <algorithm>

namespace bake {
namespace {

// Far above any target, and small enough to be added up.
constexpr int ENDLESS = 10'000'000;

template <class Count>
int sumOverBoard(Count count) {
    int sum = 0;
    for (int column = 0; column < BOARD_SIZE; ++column)
        for (int line = 0; line < BOARD_SIZE; ++line)
            sum += count(column, line);
    return sum;
}

// One matching row of the odds is enough for ENDLESS, as such gems keep falling in. Otherwise what
// lies on the start board is the whole supply, and without a board that is 0.
template <class Wanted>
int gemSupply(const ChapterLevel& settings, Wanted wanted) {
    for (const GemOdd& row : settings.spawnOdds.gems)
        if (wanted(GemIds::checkKind(GemIds::getGemId(row.type))))
            return ENDLESS;
    return sumOverBoard([&](int column, int line) {
        return settings.gemBoard && wanted(GemIds::checkKind(settings.gemBoard->cell(column, line).kind));
    });
}

// Orange gems count as blue, so odds with orange but no blue still give a blue goal an endless
// supply, while asking for orange itself gives 0.
int gemSupplyOf(const ChapterLevel& settings, GemKind wanted) {
    return gemSupply(settings, [=](GemKind kind) { return (kind == GemIds::ORANGE ? GemIds::BLUE : kind) == wanted; });
}

int slotSupply(const LevelSource& level, Ring ring, const Slot& slot);

/// A garden element sends its border item once each time that it is used up.
int sentFromGarden(const LevelSource& level, const Slot& item) {
    int sent = 0;
    for (const Slot& slot : level.file.spacePoints.gardenSpace.slot) {
        const SlotRule* rule = findSlotRule(Ring::GARDEN, slot.type);
        if (rule && rule->target.argument >= 0 && rule->target.ring == Ring::BORDER &&
            slot.intArg(rule->target.argument) == item.id)
            sent += slotSupply(level, Ring::GARDEN, slot) == ENDLESS ? ENDLESS : 1;
    }
    return std::min(sent, ENDLESS);
}

int slotSupply(const LevelSource& level, Ring ring, const Slot& slot) {
    const SlotRule* rule = findSlotRule(ring, slot.type);
    if (!rule)
        return 0;
    // On a last level the full meter starts the bonus game in place of its cues.
    const bool cues = !level.last && !level.file.chapterLevel.hideBar;
    if (rule->returns == SlotRule::Return::BY_ITSELF || (rule->returns == SlotRule::Return::ON_METER && cues))
        return ENDLESS;
    if (rule->returns == SlotRule::Return::FROM_GARDEN)
        return sentFromGarden(level, slot);
    // The first argument can lower the rule's count but not raise it: with counts at 3, an
    // argument of 2 gives 2, while 5 or 0 gives 3.
    return rule->countsFromArgument && slot.intArg(0) > 0 ? std::min(slot.intArg(0), rule->counts) : rule->counts;
}

int ringSupply(const LevelSource& level, Ring ring, const SlotRing& slots) {
    int sum = 0;
    bool hasItems = false;
    for (const Slot& slot : slots.slot) {
        sum += slotSupply(level, ring, slot);
        const SlotRule* rule = findSlotRule(ring, slot.type);
        hasItems |= rule && (rule->counts > 0 || rule->returns != SlotRule::Return::NEVER);
    }
    // A script's catches and hits count as pick-ups too.
    return !hasItems && !level.file.chapterLevel.chapterArgs.empty() ? ENDLESS : sum;
}

} // namespace

int goalSupply(const LevelSource& level, std::string_view kind) {
    const ChapterLevel& settings = level.file.chapterLevel;
    if (kind == "pickup_border_item")
        return ringSupply(level, Ring::BORDER, level.file.spacePoints.borderSpace);
    if (kind == "pickup_garden_item")
        return ringSupply(level, Ring::GARDEN, level.file.spacePoints.gardenSpace);
    if (kind == "all_bricks")
        return sumOverBoard([&](int column, int line) { return settings.destroyableLayer.hits(column, line); });
    if (kind == "win_bonus_game")
        return level.last ? 1 : 0;
    if (kind == "fillCount")
        return settings.hideBar ? 0 : ENDLESS;
    if (kind == "moves")
        return settings.isMoveBased() ? settings.moves : ENDLESS;
    if (kind == "pickup_coins")
        return gemSupplyOf(settings, GemIds::DICE);
    // Must come before the test for the gem_ prefix, which would look up "special" as the name of
    // a gem.
    if (kind == "gem_special")
        return gemSupply(settings, GemIds::isMeterItem);
    if (kind.starts_with("gem_"))
        return gemSupplyOf(settings, GemIds::getGemId(kind.substr(4)));
    return ENDLESS;
}

} // namespace bake
