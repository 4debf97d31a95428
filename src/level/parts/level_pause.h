#pragma once

#include "core/component.h"

class PauseMenu;
struct ObjectiveItem;

// Pauses the level for its pause button, the back key and a trip to the background, until the player resumes it.
class LevelPause : public Actor<> {
public:
    explicit LevelPause(std::vector<ObjectiveItem*> objectives);

    // Until then a resume leaves the board disabled.
    void playStarted() { m_gameStarted = true; }

private:
    void pauseChapter();
    void pauseNow();
    void unPauseChapter();
    void unPauseNow();
    void onActivate();

    std::vector<ObjectiveItem*> m_objectives;
    bool m_gameStarted = false;
    bool m_isPaused = false;
    bool m_pausePressed = false;
    Handle<PauseMenu> m_pauseMenu;
};
