/*
 * Turns game events into progress on the level's objectives. Each counted event raises its own
 * counter, and setCount writes the new count into the unfinished objectives of that type,
 * completing those that reach their value. The score takes the same path, but its event brings the
 * total. Progress lives in the shared level records during play, and reaches the save only through
 * saveObjectiveProgress.
 */
#include "board/objective_manager.h"

#include "board/effects/fx_objective.h"
#include "events/chapter_state.h"
#include "events/summary_objective.h"
#include "models/level/objective_item.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <algorithm>

using namespace events::ObjectiveManager;

// Pairs each event with the member it raises, so that one loop in the constructor can subscribe
// them all. A new kind needs a counter member and a row here.
const ObjectiveManager::Counter ObjectiveManager::COUNTERS[] = {
    {COMBO1, &ObjectiveManager::m_combos1},
    {COMBO2, &ObjectiveManager::m_combos2},
    {COMBO3, &ObjectiveManager::m_combos3},
    {MATCHES, &ObjectiveManager::m_matches},
    {MATCHES3, &ObjectiveManager::m_matches3},
    {MATCHES4, &ObjectiveManager::m_matches4},
    {MATCHES5, &ObjectiveManager::m_matches5},
    {BONUS_MULTIPLY, &ObjectiveManager::m_bonus_multiply},
    {BONUS_TIME, &ObjectiveManager::m_bonus_time},
    {BONUS_BOMB, &ObjectiveManager::m_bonus_bomb},
    {BORDER_ROUND, &ObjectiveManager::m_borderRounds},
    {BORDER_STEPS, &ObjectiveManager::m_borderSteps},
    {HYPERSTAR, &ObjectiveManager::m_hyperstar},
    {LINE_CRASH, &ObjectiveManager::m_linecrash},
    {CROSSFIRE, &ObjectiveManager::m_crossfire},
    {FILL_COUNT, &ObjectiveManager::m_fillCount},
    {PICKUP_BORDER_ITEM, &ObjectiveManager::m_borderItem},
    {PICKUP_GARDEN_ITEM, &ObjectiveManager::m_gardenItem},
    {PICKUP_COINS, &ObjectiveManager::m_coins},
    {WIN_BONUS_GAME, &ObjectiveManager::m_winBonusGame},
    {GEM_SPECIAL, &ObjectiveManager::m_gemSpecial},
    {GEM_DICE, &ObjectiveManager::m_gemDice},
    {GEM_PURPLE, &ObjectiveManager::m_gemPurple},
    {GEM_BLUE, &ObjectiveManager::m_gemBlue},
    {GEM_RED, &ObjectiveManager::m_gemRed},
    {GEM_GREEN, &ObjectiveManager::m_gemGreen},
    {GEM_ROCK, &ObjectiveManager::m_gemRock},
    {ALL_BRICKS, &ObjectiveManager::m_allbricks},
    {KILL_MOUSE, &ObjectiveManager::m_killMouse},
    {MOVES, &ObjectiveManager::m_moves},
};

ObjectiveManager::ObjectiveManager(std::string chapterId, int level, std::vector<ObjectiveItem*> objectives)
    : m_chapterId(std::move(chapterId)), m_level(level), m_objectiveList(std::move(objectives)) {
    // The records are shared by every play of the level.
    for (ObjectiveItem* objective : m_objectiveList) {
        // Left over from an earlier play, a done flag would make setCount pass the objective by,
        // so it could not be completed again.
        objective->done = false;
        objective->valueDone = 0;
    }

    // Compares the sizes only: it catches a missing row, not a kind entered twice.
    static_assert(std::size(COUNTERS) == std::size(COUNTED_KINDS), "every kind has its counter");
    // An event counts as one, whatever caused it: the third of a kind takes its counter from 2 to
    // 3 and passes 3 on.
    for (const Counter& counter : COUNTERS)
        addAppListener(counter.kind, [this, counter] { setCount(counter.kind.name, ++(this->*counter.count)); });
    // The total replaces the old score and is not added to it.
    addAppListener(SCORE, [this](int total) { setCount(SCORE.name, m_score = total); });

    // getMainObjectiveProgress dereferences the main objective unchecked, so these requests are
    // answered only where there is one.
    if (getMainObjective()) {
        addAppListener(GET_MAIN_OBJECTIVE, [this] { return getMainObjective(); });
        addAppListener(GET_MAIN_OBJECTIVE_PROGRESS, [this] { return getMainObjectiveProgress(); });
    }
}

// The first record marked as main wins.
ObjectiveItem* ObjectiveManager::getMainObjective() const {
    const auto found = std::ranges::find_if(m_objectiveList, &ObjectiveItem::mainObjective);
    return found == m_objectiveList.end() ? nullptr : *found;
}

ObjectiveProgress ObjectiveManager::getMainObjectiveProgress() const {
    const ObjectiveItem& main = *getMainObjective();
    return {main.value, main.valueDone};
}

bool ObjectiveManager::checkMainObjectiveComplete() const {
    const ObjectiveItem* main = getMainObjective();
    return main && main->done;
}

// Differs from checkMainObjectiveComplete when there is no main objective: this gives true, that
// one false. Were several marked as main, all would have to be done here, while the other looks at
// the first alone.
bool ObjectiveManager::reachTheMainObjective() const {
    return std::ranges::none_of(m_objectiveList, [](auto* item) { return item->mainObjective && !item->done; });
}

std::vector<bool> ObjectiveManager::saveObjectiveProgress() const {
    std::vector<bool> isNew;
    // The result has one entry per objective, in the order of the list. An objective that is not
    // done gives false without touching the save.
    for (const ObjectiveItem* objective : m_objectiveList)
        isNew.push_back(objective->done && Game::saveManager().addObjective(m_chapterId, m_level, objective->id));
    return isNew;
}

// Passing over what is done keeps its progress fixed and lets complete run once per objective and
// play. With a value of 10, a count of 9 is only noted, and 10 completes it.
void ObjectiveManager::setCount(std::string_view kind, int count) {
    for (ObjectiveItem* objective : m_objectiveList) {
        if (objective->done || objective->type != kind)
            continue;
        objective->valueDone = count;
        if (objective->mainObjective)
            appBroadcast(events::SummaryObjective::UPDATE_MAIN_OBJECTIVE_PROGRSS);
        if (count >= objective->value)
            complete(*objective);
    }
}

void ObjectiveManager::complete(ObjectiveItem& objective) {
    // The score can jump past its goal: a total of 1200 against a value of 1000 is brought back to
    // 1000 here.
    objective.valueDone = objective.value;
    objective.done = true;
    // The main objective's bar watches the record, and celebrates by itself.
    if (!objective.mainObjective)
        callFxObjective(describeObjective(objective), objective.stars);
}

void ObjectiveManager::callFxObjective(const std::string& text, int stars) {
    appBroadcast(events::ChapterState::PUSH_OVER, make<FxObjective>(text, stars));
}
