#pragma once

#include "core/component.h"
#include "events/objective_manager.h"

#include <map>

// Counts what happens in one play of a level, and writes it into the level's objectives as their progress.
class ObjectiveManager : public Manager {
public:
    ObjectiveManager(std::string chapterId, int level, std::vector<ObjectiveItem*> objectives);

    // Null for a level that has none.
    ObjectiveItem* getMainObjective() const;
    // Of the main objective, which the level must have.
    ObjectiveProgress getMainObjectiveProgress() const;
    bool checkMainObjectiveComplete() const;
    // Whether the level counts as won, which one without a main objective always does.
    bool reachTheMainObjective() const;
    // The level file's own records, with this play's progress.
    const std::vector<ObjectiveItem*>& getFinalVector() const { return m_objectiveList; }

    // Records the completed objectives in the save, and says of each objective whether it is new there.
    std::vector<bool> saveObjectiveProgress() const;

protected:
    // The banner of a secondary objective just completed.
    void callFxObjective(const std::string& text, int stars);

private:
    void setCount(std::string_view kind, int count);
    void complete(ObjectiveItem& objective);

    std::string m_chapterId;
    int m_level;
    std::vector<ObjectiveItem*> m_objectiveList;
    std::map<std::string_view, int> m_counts;
};
