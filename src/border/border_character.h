#pragma once

#include "core/animation/moving_animated_component.h"

// One of a walker's animations, in all its directions. A direction's index is 0 for left, then clockwise to 7 for down
// left.
struct WalkerAnimation {
    std::string_view id;
    // Each list has one entry for all directions, or one for each. "{}" in a prefix stands for the direction's index.
    std::vector<std::string> prefixes;
    std::vector<Point> pivots;
    double fps = 15;

    // By the direction's index.
    std::string prefixFor(size_t direction) const;
    Point pivotFor(size_t direction) const { return pivots[direction % pivots.size()]; }
};

// All that tells one plain walker from another.
struct WalkerLook {
    std::vector<WalkerAnimation> animations;
    double scale = 1.2;
    int startSlot = 0;
    // Its path is the garden ring, not the border.
    bool walksGarden = false;
};

// The story character that dice move along the border, a slot a step. It reports each slot that it reaches, and stands
// still during the bonus game and once the level is over.
class BorderCharacter : public MovingAnimatedComponent {
public:
    // A single step takes this many seconds.
    static constexpr double VELOCITY = 1;
    // The more steps are pending, the quicker each: a step of a long walk takes little more than three tenths of that.
    static constexpr bool SCALE_SPEED = true;

    static constexpr std::string_view ANIMATION_HOP = "animation_hop";
    static constexpr std::string_view ANIMATION_IDLE = "animation_idle";
    static constexpr std::string_view ANIMATION_WALK = "animation_walk";

    static constexpr std::string_view DIRECTION_LEFT = "direction_left";
    static constexpr std::string_view DIRECTION_UPLEFT = "direction_up_left";
    static constexpr std::string_view DIRECTION_UP = "direction_up";
    static constexpr std::string_view DIRECTION_UPRIGHT = "direction_up_right";
    static constexpr std::string_view DIRECTION_RIGHT = "direction_right";
    static constexpr std::string_view DIRECTION_DOWNRIGHT = "direction_down_right";
    static constexpr std::string_view DIRECTION_DOWN = "direction_down";
    static constexpr std::string_view DIRECTION_DOWNLEFT = "direction_down_left";

    // Once on the stage it stands on its start slot, pops in and answers as the level's walker.
    explicit BorderCharacter(WalkerLook look);

    virtual bool isStopped() const { return m_isIdle; }
    // A hidden walker still steps and reports.
    virtual void show(bool poof = true);
    virtual void hide(bool poof = true);

protected:
    void awake() override;
    // The last two steps of awake(). A runner or hider that is not the level's walker overrides the second to register
    // less, or nothing.
    virtual void appear();
    virtual void initListeners();

    // Every frame: starts the next step, or goes idle.
    virtual void updateCharacter();
    virtual void addTargetPosition(int steps) { m_moveCount += steps; }
    virtual void moveCharacterToNextLocation();
    // In seconds: the more steps are pending, the quicker.
    virtual double stepDuration() const;
    // A step has started; it has reached its slot, and still counts as pending.
    virtual void processStepOffEvents() {}
    virtual void processStepOnEvents();
    // A step that this cuts short is finished when the walker sets off again, so that the slot it was walking to is
    // still reached, with its item and coin, rather than crossed without an arrival.
    virtual void goIdle();

    // Halts in mid-step, and goes on.
    virtual void pauseMovement();
    virtual void resumeMovment();
    // Stands on a slot at once, dropping any step under way but not the count.
    void placeOn(int slot);
    // Where the pending steps lead.
    int targetSlot() const;
    // In all eight directions, also once it is on the stage.
    void addWalkerAnimation(const WalkerAnimation& kind);

    // The walker moves only by its own steps.
    void moveToNextPosition() override {}
    void onStop() override { goIdle(); }

    const WalkerLook m_look;
    // The slot that it stands on, or is stepping onto.
    int m_current = 0;
    // The steps still to walk, the one under way included.
    int m_moveCount = 0;
    bool m_isIdle = false;
    // No step is under way.
    bool m_moveComplete = true;

private:
    void populatePathPoints();
    void addAnimations();
    void arrive();
    void puff();

    std::vector<bool> m_hopSlots;
    bool m_stepCutShort = false;
};
