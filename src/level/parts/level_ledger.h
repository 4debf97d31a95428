#pragma once

#include "engine/lifetime/object.h"
#include "summary/level_win.h"

#include <string>

class ObjectiveManager;

// Writes what comes of one play of a level into the player's progress.
//
// It keeps the play mark, which costs a life if the app is closed while it is set. The screens that take a life clear
// the mark themselves.
class LevelLedger : public Object {
public:
    LevelLedger(std::string chapterId, int level, bool lastLevel);

    void playStarted();
    // Credits and saves all that the win earns at once, so that closing the app over the summary loses nothing.
    LevelWin recordWin(const ObjectiveManager& objectives);
    // A play that was not won counts as failed.
    void recordLeaving();

private:
    void openWhatFollows() const;

    std::string m_chapterId;
    int m_level;
    std::string m_levelId;
    bool m_lastLevel;
    bool m_won = false;
};
