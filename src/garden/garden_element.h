#pragma once

#include "core/animation/multi_animated_component.h"
#include "core/registry.h"
#include "events/garden.h"
#include "models/level/space_points.h"

// One place of the garden ring during play. Type and element travel together when the element moves.
struct GardenSlot : Slot {
    // Null if nothing stands here.
    IGardenComponent* content() const { return m_body ? m_content : nullptr; }
    void setContent(IGardenComponent* element);

private:
    IGardenComponent* m_content = nullptr;
    Handle<DisplayObject> m_body;
};

// The base of the story elements that stay on their garden slot. One that moves implements IGardenComponent itself.
class GardenElement : public MultiAnimatedComponent, public IGardenComponent {
public:
    // It stands on the slot's point and runs on the level clock.
    explicit GardenElement(const Slot& slot);

    DisplayObject& body() final { return *this; }
    // The slot's score.
    void checkScore() override;

protected:
    const Slot m_slot;
};

// An element on which a hit takes effect exactly when it is active. The hit makes it inactive, until it says otherwise.
class OneHitElement : public GardenElement {
public:
    explicit OneHitElement(const Slot& slot, bool active = false) : GardenElement(slot), m_active(active) {}

    bool active() const override { return m_active; }
    bool doAction() final;

protected:
    // What the element does with a hit that takes effect, before it is counted.
    virtual void onHit() = 0;

    bool m_active;
};

// What a hit that takes effect is worth: one for the objective, and the element's score.
void countGardenHit(IGardenComponent& element);
// The same, with the score added before the objective hears of the hit.
void scoreGardenHit(IGardenComponent& element);
// The same, for an element whose hits earn a score of their own or none.
void countGardenHit(DisplayObject& element, int score);

// By slot type. Each book adds its elements.
Registry<IGardenComponent*(Object& owner, const Slot& slot)>& gardenElements();

// T is constructed from the slot and any further arguments.
template <class T, class... Args>
void registerGardenElement(std::string_view type, Args... args) {
    gardenElements().add(type, [=](Object& owner, const Slot& slot) { return owner.make<T>(slot, args...); });
}
