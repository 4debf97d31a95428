#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "summary/way_back.h"

class ChapterPopups;
class ILoseScreenAnimationObject;
class LostLifeScene;
class SummaryObjective;

// The screen over a lost level. It shows what was missed and what ran out, takes a life, and offers another try or the
// way back to the book.
class SummaryLose : public SpriteComponent {
public:
    SummaryLose();

    // Shows the level's bar of the main objective until the life is lost, and lends it back then. It is to be given
    // before the screen comes onto the stage.
    void setMainObjectiveBarReference(SummaryObjective& mainObjectiveBar);

private:
    void awake() override;
    void playMusic();
    Script play();
    Script announce(DisplayObject* title);
    ILoseScreenAnimationObject* addCounter();
    void loseLife(ILoseScreenAnimationObject* counter);
    void addRibbon();
    void retry();

    const RunningLevel m_level;
    Handle<SummaryObjective> m_bar;
    LostLifeScene* m_lostLife = nullptr;
    Handle<ChapterPopups> m_levelStart;
};
