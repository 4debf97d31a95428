#pragma once

#include "stories/pan/characters/walkers.h"

namespace pan {

// The walker who hunts Tootles. She catches him on the slot where he lies dazed.
class TinkerBell : public HeldWalker {
public:
    TinkerBell() : HeldWalker(looks::tinkerBell()) { addGroundShadow(*this, SHADOW_SCALE); }

    // She hovers over a small one.
    static constexpr double SHADOW_SCALE = 0.75;

private:
    void initListeners() override;
    void takeStep() override;
    void processStepOnEvents() override;
    void catchTootles();

    // The step under way ends in a catch.
    bool m_catchingTootles = false;
};

// Tinker Bell in the garden. A shot that misses her sends her a slot on; a hit shakes pixie dust onto the path.
class GardenTinkerBell : public GardenWalker {
public:
    GardenTinkerBell() : GardenWalker(looks::tinkerBell(), "tinkerBell") {
        addGroundShadow(*this, TinkerBell::SHADOW_SCALE);
        m_active = true;
    }

    bool doAction() override;

private:
    void initListeners() override;

    int m_lastSlotId = 0;
};

} // namespace pan
