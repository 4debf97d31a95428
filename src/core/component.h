#pragma once

#include "core/actor.h"
#include "engine/display/sprite.h"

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
};

// The base of visual components. No component of the game is handed a registry of its own, names itself or switches
// on being taken off the display list outside a rectangle, so none of those is offered.
class SpriteComponent : public Actor<SpriteContainer> {
protected:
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

protected:
    // Destroys the container, even one that other managers share. An override calls the base last.
    void onDestroy() override { m_container.destroy(); }

    Handle<SpriteContainer> m_container;
};
