#pragma once

#include "stories/pan/characters/walkers.h"
#include "stories/pan/mechanics/hide_and_seek.h"

namespace pan {

// Tootles as Tinker Bell's quarry: he runs from stump to stump and hides. Dice do not move him.
class HidingTootles : public BorderCharacter {
public:
    static constexpr std::string_view STATE_HIDE = "Tootles.STATE_HIDE";
    static constexpr std::string_view STATE_HIDDING = "Tootles.STATE_HIDDING";
    static constexpr std::string_view STATE_DAZED = "Tootles.STATE_DAZED";
    static constexpr std::string_view STATE_CAUGHT = "Tootles.STATE_CAUGHT";
    // How far above his landing slot he flies when he is knocked out of a stump.
    static constexpr double HOP_HEIGHT = 25;

    HidingTootles();

private:
    void initListeners() override;
    void processStepOnEvents() override { runOn(); }
    void runAway();
    void runOn();
    Script leapIn();
    Script fallOut();
    bool checkCaught();
    void getCaught();

    std::string_view m_state = STATE_HIDE;
    Hideouts m_stumpSlots;
    Daze* m_daze = nullptr;
};

} // namespace pan
