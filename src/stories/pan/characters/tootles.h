#pragma once

#include "stories/pan/characters/walkers.h"
#include "stories/pan/mechanics/hide_and_seek.h"

namespace pan {

// Tootles as Tinker Bell's quarry: he runs from stump to stump and hides. Dice do not move him.
class HidingTootles : public BorderCharacter {
public:
    HidingTootles();

private:
    enum class Phase { HIDE, HIDDING, DAZED, CAUGHT };

    void initListeners() override;
    void processStepOnEvents() override { runOn(); }
    void runAway();
    void runOn();
    Script leapIn();
    Script fallOut();
    bool checkCaught();
    void getCaught();

    Phase m_phase = Phase::HIDE;
    Hideouts m_stumps;
    Daze* m_daze = nullptr;
};

} // namespace pan
