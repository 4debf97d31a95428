#pragma once

#include "stories/pan/characters/walkers.h"

// The duel on the ship's deck.
namespace pan {

// Peter, who fences with Hook whenever he stands, and strikes when a shot has dazed him.
class PanFight : public HeldWalker {
public:
    PanFight();

private:
    void initListeners() override;
    void takeStep() override;
    void processStepOnEvents() override;
    void fightWithHook(Point hook);
    void onHookDazed();
    Script strike();
    void onHookStrike();
    void continueGame();

    Handle<Object> m_striking;
    // From Hook's answer to the next step or daze: a step that ends meanwhile calls him to no new fight.
    bool m_fighting = false;
};

// Hook in the garden. He keeps level with Peter, and so stands on one row or column after another.
class GardenCaptainHook : public GardenWalker {
public:
    GardenCaptainHook();

    bool doAction() override;

private:
    void initListeners() override;
    void processStepOnEvents() override;
    void onPanMove(int borderSlot, int stepsAfterThis);
    void fightWithPan();
    void onGardenMovingAction(const std::vector<int>& targets);
    void onHookStrike();

    // He has been shot at, and waits for Peter's strike.
    bool m_dazed = false;
};

} // namespace pan
