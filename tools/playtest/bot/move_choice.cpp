#include "playtest/bot/move_choice.h"

#include "events/objective_manager.h"

#include <algorithm>
#include <numeric>

namespace playtest {
namespace {

using namespace events::ObjectiveManager;

// Worths are in shares of a side objective.
constexpr double MAIN_GOAL_WORTH = 3;
constexpr double WORTH_OF_PEN_GEM = 1;
constexpr double WORTH_OF_ANY_GEM = 0.003;
// Moves low on the board stir more of it.
constexpr double WORTH_OF_DEPTH = 0.001;
constexpr std::pair<Special, double> WORTH_OF_NEW_SPECIAL[] = {
    {Special::LINE_CRASHER, 0.07}, {Special::CROSS_FIRE, 0.1}, {Special::HYPER_STAR, 0.2}, {Special::BOMB, 0.05}};

// A special on the board is likely to be fired before the end.
constexpr double CHANCE_TO_FIRE = 0.7;
constexpr double BORDER_LENGTH = 40;

// A forecast, with the sums that several objectives ask for.
struct Tally : Forecast {
    Tally(const Forecast& forecast, const Aims& aims) : Forecast(forecast) {
        allRuns = std::accumulate(runs.begin(), runs.end(), 0);
        for (int kind = 0; kind < GemIds::COUNT; ++kind) {
            allGems += gems[kind];
            if (!GemIds::isColour(kind) && kind != GemIds::DICE && kind != GemIds::ROCK)
                otherGems += gems[kind];
            if (aims.meterSize > 0 && GemIds::isMeterItem(kind))
                meterFills += static_cast<double>(gems[kind]) / aims.meterSize;
        }
    }

    double towardsFiring(Special special) const { return fired(special) + CHANCE_TO_FIRE * made(special); }
    // These come only as pick-ups on the border.
    double towardsPickUp(Special special) const { return fired(special) + pips / BORDER_LENGTH; }
    double towardsChain(int length) const { return allRuns >= length ? 1 : 0.3 * allRuns / length; }
    double points() const {
        const int specials = std::accumulate(specialsFired.begin() + 1, specialsFired.end(), 0);
        return 100.0 * allRuns * allRuns + 20 * allGems + 500 * specials;
    }

    int allRuns = 0;
    int allGems = 0;
    int otherGems = 0;
    double meterFills = 0;
};

struct Gain {
    std::string_view kind;
    double (*of)(const Tally&);
};

// How much a move is expected to add to each kind of objective. Border items are also dropped by garden elements, and a
// full meter brings both back, so those two kinds are served in more ways than one.
constexpr Gain GAINS[] = {
    {SCORE.name, [](const Tally& t) { return t.points(); }},
    {GEM_BLUE.name, [](const Tally& t) -> double { return t.gems[GemIds::BLUE] + t.gems[GemIds::ORANGE]; }},
    {GEM_RED.name, [](const Tally& t) -> double { return t.gems[GemIds::RED]; }},
    {GEM_GREEN.name, [](const Tally& t) -> double { return t.gems[GemIds::GREEN]; }},
    {GEM_PURPLE.name, [](const Tally& t) -> double { return t.gems[GemIds::PURPLE]; }},
    {GEM_DICE.name, [](const Tally& t) -> double { return t.gems[GemIds::DICE]; }},
    {GEM_ROCK.name, [](const Tally& t) -> double { return t.gems[GemIds::ROCK]; }},
    {GEM_SPECIAL.name, [](const Tally& t) -> double { return t.otherGems; }},
    {ALL_BRICKS.name, [](const Tally& t) -> double { return t.bricks; }},
    {MATCHES.name, [](const Tally& t) -> double { return t.allRuns; }},
    {MATCHES3.name, [](const Tally& t) -> double { return t.runs[3]; }},
    {MATCHES4.name, [](const Tally& t) -> double { return t.runs[4]; }},
    {MATCHES5.name, [](const Tally& t) -> double { return t.runs[5]; }},
    {COMBO1.name, [](const Tally& t) { return t.towardsChain(3); }},
    {COMBO2.name, [](const Tally& t) { return t.towardsChain(5); }},
    {COMBO3.name, [](const Tally& t) { return t.towardsChain(7); }},
    {LINE_CRASH.name, [](const Tally& t) { return t.towardsFiring(Special::LINE_CRASHER); }},
    {CROSSFIRE.name, [](const Tally& t) { return t.towardsFiring(Special::CROSS_FIRE); }},
    {HYPERSTAR.name, [](const Tally& t) { return t.towardsFiring(Special::HYPER_STAR); }},
    {BONUS_BOMB.name, [](const Tally& t) { return t.towardsFiring(Special::BOMB) + t.pips / BORDER_LENGTH; }},
    {BONUS_MULTIPLY.name, [](const Tally& t) { return t.towardsPickUp(Special::MULTIPLIER); }},
    {BONUS_TIME.name, [](const Tally& t) { return t.towardsPickUp(Special::TIME); }},
    {BORDER_STEPS.name, [](const Tally& t) -> double { return t.pips; }},
    {BORDER_ROUND.name, [](const Tally& t) { return t.pips / BORDER_LENGTH; }},
    {PICKUP_COINS.name, [](const Tally& t) -> double { return t.pips; }},
    {PICKUP_BORDER_ITEM.name, [](const Tally& t) { return 0.2 * t.pips + 0.3 * t.gardenHits + t.meterFills; }},
    {PICKUP_GARDEN_ITEM.name, [](const Tally& t) { return 0.02 * t.pips + 0.7 * t.gardenHits + t.meterFills; }},
    {FILL_COUNT.name, [](const Tally& t) { return t.meterFills; }},
    {WIN_BONUS_GAME.name, [](const Tally& t) { return 0.5 * t.meterFills; }},
};

// Reaching the main objective ends a level of moves, so a player who is well ahead sees to the others first.
double worthOf(const Goal& goal, const Aims& aims) {
    if (!goal.main)
        return 1;
    const double shareLeft = static_cast<double>(goal.left) / goal.target;
    const double lag = aims.movesShare ? shareLeft / std::max(*aims.movesShare, 0.01) : 1;
    return MAIN_GOAL_WORTH * std::clamp(lag * lag, 0.15, 4.0);
}

double worthOf(const Tally& tally, Move move, const Aims& aims) {
    double worth = WORTH_OF_ANY_GEM * tally.allGems - WORTH_OF_DEPTH * (move.selected.line + move.touched.line);
    for (const auto& [special, each] : WORTH_OF_NEW_SPECIAL)
        worth += each * tally.made(special);
    if (aims.bonusGame)
        worth += WORTH_OF_PEN_GEM * tally.gems[GemIds::PENSWORD];
    for (const Goal& goal : aims.goals)
        if (const Gain* gain = std::ranges::find(GAINS, goal.kind, &Gain::kind); gain != std::end(GAINS))
            worth += worthOf(goal, aims) * std::min<double>(gain->of(tally), goal.left) / goal.target;
    return worth;
}

} // namespace

std::optional<Move> chooseMove(const BoardView& view, const Aims& aims) {
    std::optional<Move> best;
    double bestWorth = 0;
    for (Move move : findPossibleMoves(view.layout)) {
        const double worth = worthOf(Tally(forecast(view, move), aims), move, aims);
        if (!best || worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace playtest
