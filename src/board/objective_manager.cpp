#include "board/objective_manager.h"

#include "board/effects/fx_objective.h"
#include "events/chapter_state.h"
#include "events/summary_objective.h"
#include "models/level/objective_item.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <algorithm>

ObjectiveManager::ObjectiveManager(std::string chapterId, int level, std::vector<ObjectiveItem*> objectives)
    : m_chapterId(std::move(chapterId)), m_level(level), m_objectiveList(std::move(objectives)) {
    // The records are shared by every play of the level.
    for (ObjectiveItem* objective : m_objectiveList) {
        objective->done = false;
        objective->valueDone = 0;
    }

    using namespace events::ObjectiveManager;
    for (const Kind& kind : COUNTED_KINDS)
        addAppListener(kind, [this, name = kind.name] { setCount(name, ++m_counts[name]); });
    addAppListener(SCORE, [this](int total) { setCount(SCORE.name, total); });

    if (getMainObjective()) {
        addAppListener(GET_MAIN_OBJECTIVE, [this] { return getMainObjective(); });
        addAppListener(GET_MAIN_OBJECTIVE_PROGRESS, [this] { return getMainObjectiveProgress(); });
    }
}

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

bool ObjectiveManager::reachTheMainObjective() const {
    return std::ranges::none_of(m_objectiveList, [](auto* item) { return item->mainObjective && !item->done; });
}

std::vector<bool> ObjectiveManager::saveObjectiveProgress() const {
    std::vector<bool> isNew;
    for (const ObjectiveItem* objective : m_objectiveList)
        isNew.push_back(objective->done && Game::saveManager().addObjective(m_chapterId, m_level, objective->id));
    return isNew;
}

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
    objective.valueDone = objective.value;
    objective.done = true;
    // The main objective's bar watches the record, and celebrates by itself.
    if (!objective.mainObjective)
        callFxObjective(describeObjective(objective), objective.stars);
}

void ObjectiveManager::callFxObjective(const std::string& text, int stars) {
    appBroadcast(events::ChapterState::PUSH_OVER, make<FxObjective>(text, stars));
}
