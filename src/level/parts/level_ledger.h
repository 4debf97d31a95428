#pragma once

#include "engine/lifetime/object.h"
#include "services/online/flurry_manager.h"
#include "summary/level_win.h"

#include <string>

class ObjectiveManager;
struct ChapterLevel;

// Writes what comes of one play of a level into the player's progress, and tells the online services.
//
// It keeps the play mark, which costs a life if the app is closed while it is set. The screens that take a life clear
// the mark themselves.
class LevelLedger : public Object {
public:
    LevelLedger(std::string chapterId, int level, bool lastLevel);

    void reportStart(const std::vector<std::string>& selectedPowerups) const;
    void playStarted();
    // Credits and saves all that the win earns at once, so that closing the app over the summary loses nothing.
    LevelWin recordWin(const ObjectiveManager& objectives);
    // A play that was lost, or won without a better score or a new objective, counts as failed.
    void recordLeaving();

private:
    void openWhatFollows() const;
    ChapterLevel& rules() const;
    // With the objectives that this play has completed.
    FlurryManager::Play outcome() const;

    std::string m_chapterId;
    int m_level;
    // The level record (m_saveChapter) is looked up by this at each use, not held: a sign-in replaces the progress
    // that holds it, also during a level.
    std::string m_levelId;
    bool m_lastLevel;
    bool m_saveScore = false;
};
