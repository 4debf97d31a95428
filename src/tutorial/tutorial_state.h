#pragma once

#include "core/state.h"
#include "engine/animation/script.h"
#include "models/tutorial/tutorial_definitions.h"
#include "tutorial/progression.h"

class FxArrowTutorial;
class Gem;
class GoAnimation;
class Presentation;
struct TutorialKind;

// Plays the steps of a tutorial, each a speech bubble and one action of the player, and catches every other touch
// meanwhile. It runs on the default clock, so it talks on under a pause menu.
class TutorialState : public State {
public:
    TutorialState(const TutorialDefinition& definition, const TutorialKind& kind);

    // Only the first call counts.
    void begin();
    // The level's own pause and resume, which a lesson carries out unchanged.
    virtual void pause(const Callback& levelPause) { levelPause(); }
    virtual void unpause(const Callback& levelResume) { levelResume(); }
    bool inProgress() const { return m_inProgress; }
    // Where a TOUCH or GEM step waits for its tap, on the stage, while it waits.
    std::optional<Point> awaitedTap() const { return m_awaitedTap; }
    const TutorialDefinition& definition() const { return m_definition; }
    // The lesson's own first board, and its own odds for new gems.
    bool hasGemTable() const { return !gemTable().empty(); }
    std::vector<std::vector<std::string>> gemTable() const { return m_definition.gemTable(); }
    bool hasSpawnOdds() const { return !m_definition.spawnOdds.gems.empty(); }
    const SpawnOdds& spawnOdds() const { return m_definition.spawnOdds; }

protected:
    // Comes before a step that is not autoPlay.
    virtual Script holdStep();
    // As each step begins to show.
    virtual void presentingStep() {}
    // Where a TOUCH step wants its tap, and what follows from it.
    virtual Rect touchArea(const TutorialStep& step) const;
    virtual Script triggerTutorialTouchProgression(const TutorialStep& step);
    // What follows from the touch of a GEM step.
    virtual void successfulGemClickProgress(Gem&) {}

    Presentation& presentation() const { return *m_presentation; }
    // While it is not, the screen below is the player's.
    void setInProgress(bool inProgress) { touchable = m_inProgress = inProgress; }
    Script untilUnpaused();

private:
    Script play();
    // Leaves the step before, and plays this one when it may.
    Script playTutorialStep(const TutorialStep& step);
    // Shows the step and waits for what it asks of the player.
    Script playCurrentTutorialStep(const TutorialStep& step);
    Script tutorialComplete();
    void finish();

    Script parseProgressionEvent(const TutorialStep& step);
    Script swapProgression(std::vector<Cell> cells);
    // Plays the swap that the player has shown, and returns when the board has come to rest.
    Script triggerSwap(Cell first, Cell second);
    Script tableAtRest();
    // A SHOW step is a NEXT one that also shows gems, above the catcher.
    Script nextBtnProgression(std::vector<Cell> shownCells);
    void onNextClicked();
    Script createTouchProgressHitArea(const TutorialStep& step);
    Script setupGemClickProgress(Cell cell);
    // Until a touch on the tutorial, or on a gem that it has lifted, is accepted.
    Script untilTouch(std::function<bool(const Touch&)> accepts);

    void showArrow(const std::string& where);

    const TutorialDefinition m_definition;
    const TutorialKind& m_kind;
    bool m_inProgress = false;
    std::optional<Point> m_awaitedTap;

    // These exist from the beginning on.
    DisplayObject* m_catcher = nullptr;
    Presentation* m_presentation = nullptr;
    // Shown only at the end.
    GoAnimation* m_go = nullptr;
    // The step under way, whose special action is undone as it is left.
    const TutorialStep* m_step = nullptr;
    Handle<FxArrowTutorial> m_hand;
    Signal<> m_touchAccepted;
};
