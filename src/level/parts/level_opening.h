#pragma once

#include "core/component.h"

class Hud;
class LevelMasks;
class MainObjectiveIntroScreen;
class SummaryObjective;

// Leads from set-up to the first move. It brings on the HUD and the main objective's bar: with the objective intro, or
// without ceremony after a tutorial.
class LevelOpening : public Actor<> {
public:
    LevelOpening(Sprite& level, Hud& hud, LevelMasks& masks);

    // Play can start.
    Signal<> completed;

    void showIntroAfter(double seconds);
    // Shows the HUD at once, with its objective panel out of the way.
    void makeRoomForTutorial();

    // Others only borrow it. Null until it is shown, and on a level without a main objective.
    SummaryObjective* mainObjectiveBar() const { return m_mainObjectiveBar; }

private:
    void showMainObjectiveScreen(bool fast);
    void bringOnHud(bool fast);
    void playIntro();
    void slideBarIn();
    void handBarToHud();

    Sprite& m_level;
    Hud& m_hud;
    LevelMasks& m_masks;
    SummaryObjective* m_mainObjectiveBar = nullptr;
    Handle<MainObjectiveIntroScreen> m_mainObjectiveScreen;
    Handle<DelayedCall> m_hudDue;
};
