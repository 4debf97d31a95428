#pragma once

#include "garden/garden_element.h"
#include "ui/stage/scenery.h"

#include <array>
#include <optional>
#include <span>

// What tells one breakable element from another. The rows are in each book's garden.
struct BreakableKind {
    // Its frames, the whole element first, are what is left of it after each hit.
    std::string_view art;
    // The drawings to pick from at random, numbered from 0 between `art` and "_"; 0 if there is only the one.
    int looks = 0;
    // Centred if none.
    std::optional<Point> pivot;
    // In place of that, one for each frame, of each look in turn.
    std::span<const Point> framePivots;
    // The hits it takes, one for each frame if 0.
    int hits = 0;
    // The slot's first argument may say that fewer hits are left.
    bool hitsFromSlot = false;
    bool popsIn = true;
    std::optional<QVRSoundManager::Id> sound;
    // The hit is scored and counted before it breaks anything, rather than after.
    bool scoresFirst = false;

    // When the burst shows: before anything else, once the hit has counted, or once it has broken what it breaks at
    // once.
    enum class BurstAt { FIRST, AFTER_COUNT, AFTER_BREAK };

    // The burst of the first hit, of the second and so on, the last one for every hit after it.
    std::array<std::string_view, 2> bursts{};
    BurstAt burstAt = BurstAt::FIRST;
    double burstFps = scenery::FPS;
    double burstLift = 0;
    // Otherwise it plays on during a pause.
    bool burstOnLevelClock = true;
    // A shot that lands after the last hit still bursts, and counts nothing.
    bool burstsWhenGone = false;

    // Hits within this time all count, but break it by one frame only.
    double breakDelay = 0;
    // Sent at the border slot that the slot's first argument names, once the last frame breaks.
    const Event<void(Point)>* release = nullptr;
};

// Loses a frame of its picture with each hit that counts, and is then gone for good. Its stage is the frame shown, and
// is named by the hits still to come: a whole mushroom is in "state_3", a gone one in "state_0".
class Breakable : public GardenElement {
public:
    Breakable(const Slot& slot, const BreakableKind& kind) : GardenElement(slot), m_kind(kind) {}

    bool active() const override { return visible; }
    bool doAction() override;

protected:
    void awake() override;

private:
    void burst(int hit);
    void breakStep();
    void showFrame();

    const BreakableKind m_kind;
    MovieClip* m_picture = nullptr;
    // The look drawn at set-up, and the hits left that the slot may give.
    int m_rand = 0;
    int m_initialState = 0;
    // The frame shown, which is the hits taken when it is whole at the start.
    int m_frame = 0;
    int m_hits = 0;
    int m_frames = 0;
};
