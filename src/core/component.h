#pragma once

#include "core/actor.h"
#include "engine/display/sprite.h"

// No object of the game is made from its class's name or set up through an interface of its own, so there is no
// factory (Creator, newInstance) and no IInitializer or IAwakeable. What IDestroyable, IComponent, IAppBroadcaster and
// IMouseRollOver would give, the bases below have as their own members.

// A plain grouping node that can follow the pointer across itself.
class SpriteContainer : public Sprite {
public:
    void toggleRollOvers(bool on);
    bool isOver() const { return m_isOver; }

protected:
    // In stage coordinates.
    virtual void onMouseRollOver(Point) {}
    virtual void onMouseMove(Point) {}
    virtual void onMouseRollOut(Point) {}

private:
    void trackRollOver(const Touch& touch);

    Handle<Object> m_rollOverTracking;
    bool m_isOver = false;
    bool m_wasOver = false;
};

namespace events::SpriteComponent {

// A rectangle, x1 y1 x2 y2: a component with cut render on stays on the display list only while its place lies inside.
inline constexpr Event<void(int x1, int y1, int x2, int y2)> CHECK_CUT_RENDER{"SpriteComponent_CHECK_CUT_RENDER"};

} // namespace events::SpriteComponent

// The base of visual components. No component of the game is handed a registry of its own or names itself, so neither
// is offered: no IContainerBroadcaster, m_containerBroadcaster or containerBroadcast, no componentID or m_componentID.
class SpriteComponent : public Actor<SpriteContainer> {
public:
    // While on, the component leaves its parent whenever events::SpriteComponent::CHECK_CUT_RENDER gives a rectangle
    // that its place is not strictly inside, and comes back on top of its first parent when it is.
    void setCutRender(bool on);

protected:
    void checkCutRender(int x1, int y1, int x2, int y2);

    // Sets the component up, once, when it first comes onto the stage. An override calls the base first. The base makes
    // the component untouchable, so one that takes touches turns them on again.
    virtual void awake();
    bool awakened() const { return m_awakened; }

    // For components that take themselves off the display list and come back.
    Handle<DisplayObjectContainer> m_originalParent;

private:
    void onAddedToStage() final;

    bool m_awakened = false;
};

// The base of things that act without being seen, and show what they have in the container that they are handed.
class Manager : public Actor<> {
public:
    explicit Manager(SpriteContainer* container = nullptr) : m_container(container) {}

    SpriteContainer* container() const { return m_container; }
    void setContainer(SpriteContainer* container) { m_container = container; }

protected:
    // Destroys the container, even one that other managers share. An override calls the base last.
    void onDestroy() override { m_container.destroy(); }

    Handle<SpriteContainer> m_container;
};
