/*
 * Rejects a parsed chapter at the first level that breaks a rule, by throwing an Error that points
 * at a source line. checkLevels takes each level through its limits, the board, the odds, both
 * rings and the goals, then compares it with the levels before it. The checks change nothing, but
 * their order matters: the comparison reads the first goal, which checkGoals has by then shown to
 * exist. Locations come from the parser, which keeps one for each goal and slot at the same index
 * as the goal or slot.
 */
#include "bake/levels/level_checks.h"

#include "bake/levels/goal_kinds.h"
#include "bake/levels/goal_supply.h"
#include "bake/levels/slot_rules.h"
#include "engine/strings.h"
#include "models/lookup.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {
namespace {

// With fewer, the board's draws that must avoid a match may never end.
constexpr int FEWEST_KINDS = 6;
constexpr int FEWEST_COLOURS = 4;
constexpr int MOST_STARS = 3;
// The walker starts on the first; the power-ups chosen before the level are put on the others.
constexpr int BORDER_CORNERS[] = {0, 10, 20, 30};
// They go on by themselves, or need the meter's cues, while the bonus game holds the board.
constexpr std::string_view CHASES[] = {"threeSisters", "chaseBuck", "chaseShereKhan"};

// The message is built before the call, even when the condition holds, so whatever goes into it
// must be valid in both cases.
void require(bool condition, const Location& where, const std::string& message) {
    if (!condition)
        throw Error(where, message);
}

// Cells outside the board read as blocks, so callers can look past the edge without a bounds
// check. A level without a board gives a default cell everywhere inside.
StartCell cellAt(const ChapterLevel& settings, int column, int line) {
    if (column < 0 || column >= BOARD_SIZE || line < 0 || line >= BOARD_SIZE)
        return {GemIds::BLOCK};
    return settings.gemBoard ? settings.gemBoard->cell(column, line) : StartCell{};
}

/// Whether a gem can be swapped into a cell, so that it lies in a line with two others.
bool canCompleteRun(const ChapterLevel& settings, int column, int line) {
    using Step = std::pair<int, int>;
    constexpr Step STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const auto at = [&](Step step, int times) {
        return cellAt(settings, column + step.first * times, line + step.second * times);
    };
    const auto holdsGem = [&](Step step, int times) { return !GemIds::isObstacle(at(step, times).kind); };
    const auto swaps = [&](Step step, int times) { return holdsGem(step, times) && !at(step, times).locked; };

    // The cell and its neighbour at from trade places, so neither may be locked or an obstacle.
    // The two other gems of the line stay put, so locked ones will do. Kinds are not compared:
    // this looks for room, not for a ready match.
    for (const Step& from : STEPS) {
        if (!swaps(from, 0) || !swaps(from, 1))
            continue;
        for (const Step& along : STEPS) {
            // The incoming gem may end up in the middle of the line only if the line is at right
            // angles to its path. With from at {1, 0} and along at {0, 1} the product is 0, so a
            // gem on each side will do. With along at {-1, 0} it is -1, and the cell opposite is
            // the one that the gem has just left.
            const bool across = along.first * from.first + along.second * from.second == 0;
            if (along != from && holdsGem(along, 1) && (holdsGem(along, 2) || (across && holdsGem(along, -1))))
                return true;
        }
    }
    return false;
}

void checkBoard(const LevelSource& level) {
    const ChapterLevel& settings = level.file.chapterLevel;
    bool hasMove = false;
    for (int column = 0; column < BOARD_SIZE; ++column) {
        for (int line = 0; line < BOARD_SIZE; ++line) {
            hasMove = hasMove || canCompleteRun(settings, column, line);
            require(settings.destroyableLayer.hits(column, line) == 0 ||
                        cellAt(settings, column, line).kind != GemIds::BLOCK,
                    level.boardLine, "a brick lies under a block");
        }
    }
    require(hasMove, level.boardLine, "the board has no room for a move");
}

void checkOdds(const LevelSource& level) {
    const ChapterLevel& settings = level.file.chapterLevel;
    std::vector<GemKind> kinds;
    for (const GemOdd& row : settings.spawnOdds.gems)
        kinds.push_back(GemIds::getGemId(row.type));
    // Taken out before the counts below, so a bonus row helps neither to reach six kinds nor to
    // fill the meter.
    const bool hasBonusRow = std::erase(kinds, GemIds::BONUS) > 0;

    require(std::ssize(kinds) >= FEWEST_KINDS && std::ranges::count_if(kinds, GemIds::isColour) >= FEWEST_COLOURS,
            level.oddsLine, "the odds need six kinds of gem, four of them colours");
    require(hasBonusRow || !level.last, level.oddsLine, "a last level needs bonus odds");
    if (!settings.hideBar) {
        require(settings.bonusGemReq > 0, level.start, "the meter needs a number of gems above 0");
        require(std::ranges::any_of(kinds, GemIds::isMeterItem), level.oddsLine, "no gem of the odds fills the meter");
    }
}

void checkGoals(const LevelSource& level) {
    const std::vector<ObjectiveItem>& goals = level.file.chapterLevel.objectiveList.elements;
    require(goals.size() == ChapterLevel::OBJECTIVES_PLAYED, level.start, "a level needs three goals");
    for (size_t index = 0; index < goals.size(); ++index) {
        const ObjectiveItem& goal = goals[index];
        const Location& where = level.goalLines[index];
        require(goal.value > 0, where, "a goal needs a target above 0");
        require(goal.stars >= 1 && goal.stars <= MOST_STARS, where, "a goal is worth one to three stars");
        // Cutting off the prefix leaves the kind's name, as "gem_red" from
        // "ObjectiveManager_gem_red". Each goal is held against the full supply, even if two goals
        // count the same thing.
        const int supply = goalSupply(level, goal.type.substr(OBJECTIVE_PREFIX.size()));
        require(goal.value <= supply, where, fmt::format("the level can supply only {} of {}", supply, goal.value));
    }
}

void checkLastLevel(const LevelSource& level) {
    const ChapterLevel& settings = level.file.chapterLevel;
    require(level.file.bonusConfig.has_value(), level.start, "a last level needs a boss");
    require(!settings.hideBar, level.start, "a last level needs a visible meter");
    require(std::ranges::count(CHASES, strings::split(settings.chapterArgs).front()) == 0 &&
                !findBy(level.file.spacePoints.gardenSpace.slot, &Slot::type, SpacePoints::CATTLE),
            level.start, "a last level holds no chase or herd");
}

// Compares as text, so an argument that is no number, such as "hop" or an empty one, finds nothing
// and gives null.
const Slot* slotNamed(const LevelSource& level, Ring ring, const std::string& argument) {
    const SpacePoints& points = level.file.spacePoints;
    for (const Slot& slot : (ring == Ring::BORDER ? points.borderSpace : points.gardenSpace).slot)
        if (std::to_string(slot.id) == argument)
            return &slot;
    return nullptr;
}

// The element's own slot must be named exactly once, and the other steps must be empty. An element
// on 5 with the arguments 4-6 therefore needs 4 and 6 bare, while its own 5 is exempt.
void checkPatrol(const LevelSource& level, const Slot& slot, const Location& where) {
    const std::string who = fmt::format("the patrol of the {} on {}", slot.type, slot.id);
    require(slot.argsArray.size() >= 2 && std::ranges::count(slot.argsArray, std::to_string(slot.id)) == 1, where,
            who + " needs its own slot and at least one more");
    for (const std::string& argument : slot.argsArray) {
        const Slot* step = slotNamed(level, Ring::GARDEN, argument);
        require(step && (step == &slot || step->type.empty()), where,
                fmt::format("{} has no bare slot {}", who, argument));
    }
}

void checkRing(const LevelSource& level, Ring ring, const SlotRing& slots, const std::vector<Location>& lines) {
    for (const Slot& slot : slots.slot) {
        const SlotRule* rule = findSlotRule(ring, slot.type);
        if (!rule)
            continue;
        const Location& where = lines[slot.id];
        require(ring == Ring::GARDEN || std::ranges::count(BORDER_CORNERS, slot.id) == 0, where,
                fmt::format("border slot {} must stay free", slot.id));
        if (rule->patrols)
            checkPatrol(level, slot, where);
        // A negative argument index means that the rule has no target. Without a partner any slot
        // of the target ring will do; with one, a different slot must hold that type. The index
        // starts at 0, so the message adds 1.
        if (const auto& [argument, targetRing, partner] = rule->target; argument >= 0) {
            const Slot* target = slotNamed(level, targetRing, slot.arg(argument));
            require(target && (!partner || (target->type == partner && target != &slot)), where,
                    fmt::format("argument {} of the {} on {} must name a {} slot{}{}", argument + 1, slot.type, slot.id,
                                targetRing == Ring::BORDER ? "border" : "garden", partner ? " that holds a " : "",
                                partner ? partner : ""));
        }
    }
}

/// What makes a level feel like itself.
std::string boardAndMainGoal(const LevelSource& level) {
    const ChapterLevel& settings = level.file.chapterLevel;
    // Targets, odds, slots and limits are left out, so two levels that differ in those alone count
    // as the same.
    std::string text = settings.objectiveList.elements.front().type + strings::join(settings.destroyableLayer.data);
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell)
        text += GemIds::name(cellAt(settings, cell % BOARD_SIZE, cell / BOARD_SIZE).kind);
    return text;
}

} // namespace

void checkLevels(const std::vector<LevelSource>& levels) {
    std::map<std::string, std::string> seen;
    for (const LevelSource& level : levels) {
        const ChapterLevel& settings = level.file.chapterLevel;
        require(settings.moves > 0 || settings.time > 0, level.start, "a level needs moves or time above 0");
        require(!settings.powerupsArray.empty(), level.start, "a level needs an offer of power-ups");
        if (level.last)
            checkLastLevel(level);
        checkBoard(level);
        checkOdds(level);
        checkRing(level, Ring::BORDER, level.file.spacePoints.borderSpace, level.borderLines);
        checkRing(level, Ring::GARDEN, level.file.spacePoints.gardenSpace, level.gardenLines);
        checkGoals(level);

        // emplace keeps the first entry for a text, so on a clash twin still holds the id of the
        // earlier level.
        const auto [twin, unique] = seen.emplace(boardAndMainGoal(level), level.id);
        require(unique, level.start, "this level has the board and the main goal of " + twin->second);
    }
}

} // namespace bake
