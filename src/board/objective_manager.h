#pragma once

#include "core/component.h"
#include "events/objective_manager.h"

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
    // Which counter each kind moves.
    struct Counter {
        events::ObjectiveManager::Kind kind;
        int ObjectiveManager::*count;
    };
    static const Counter COUNTERS[];

    void setCount(std::string_view kind, int count);
    void complete(ObjectiveItem& objective);

    std::string m_chapterId;
    int m_level;
    std::vector<ObjectiveItem*> m_objectiveList;
    // One counter per kind, from 0 in each play.
    int m_score = 0;
    int m_combos1 = 0;
    int m_combos2 = 0;
    int m_combos3 = 0;
    int m_matches = 0;
    int m_matches3 = 0;
    int m_matches4 = 0;
    int m_matches5 = 0;
    int m_bonus_multiply = 0;
    int m_bonus_time = 0;
    int m_bonus_bomb = 0;
    int m_borderRounds = 0;
    int m_borderSteps = 0;
    int m_hyperstar = 0;
    int m_linecrash = 0;
    int m_crossfire = 0;
    int m_fillCount = 0;
    int m_borderItem = 0;
    int m_gardenItem = 0;
    int m_coins = 0;
    int m_winBonusGame = 0;
    int m_gemSpecial = 0;
    int m_gemDice = 0;
    int m_gemPurple = 0;
    int m_gemBlue = 0;
    int m_gemRed = 0;
    int m_gemGreen = 0;
    int m_gemRock = 0;
    int m_allbricks = 0;
    int m_killMouse = 0;
    int m_moves = 0;
};
