#pragma once

#include "core/component.h"
#include "core/registry.h"
#include "models/level/space_points.h"

// What the border asks of whatever lies on one of its slots. The border never asks a slot's content to score: each
// story item scores its own pick-up, and a power-up pick-up earns nothing, so scoring is no part of this.
class IBorderComponent {
public:
    // The walker has arrived, whether or not there is anything to take.
    virtual void doAction() = 0;

protected:
    ~IBorderComponent() = default;
};

// Whatever lies on a border slot and reacts when the walker arrives: a story item or a power-up pick-up.
class BorderComponent : public SpriteComponent, public IBorderComponent {
public:
    // The slot's place is where the component rests.
    explicit BorderComponent(const Slot& slot) : m_startPos(slot.x, slot.y), m_id(slot.id) {}

protected:
    // How long something waits that would have appeared right by the walker.
    static constexpr double RETRY_TIME = 3;

    // Both are false when there is no walker. Slot numbers do not wrap: the last slot is far from the first.
    bool isUnderWalker() const;
    bool isWalkerAway() const;

    // Falls from above the stage onto its resting place, and bounces there.
    Tween& dropIn();
    // After a flight in front of the board.
    void rejoinElements() { m_originalParent->addChild(this); }
    // The pick-up sparkle, in the layer where the component is.
    void sparkle();

    const Point m_startPos;
    const int m_id;
};

// By slot type. Each book adds its items.
Registry<BorderComponent*(Object& owner, const Slot& slot)>& borderComponents();

// T is constructed from the slot and any further arguments. It rests `lift` pixels above the slot's point, which sorts
// it behind a walker standing there.
template <class T, class... Args>
void registerBorderComponent(std::string_view type, int lift, Args... args) {
    borderComponents().add(type, [=](Object& owner, Slot slot) {
        slot.y -= lift;
        return owner.make<T>(slot, args...);
    });
}
