#pragma once

#include "core/actor.h"
#include "engine/display/sprite.h"

// The base of screens and of tutorial steps. Unlike a component it takes touches from the start.
class State : public Actor<Sprite> {
protected:
    // Builds the screen, once, when it first comes onto the stage. An override calls the base first.
    virtual void enter() {}

private:
    void onAddedToStage() final;

    bool m_entered = false;
};

// Holds one state at a time in a container.
class StateMachine : public Object {
public:
    // Makes a state with `owner.make`.
    using Factory = std::function<State*(Object& owner)>;

    explicit StateMachine(DisplayObjectContainer* container) : m_container(container) {}

    // The old state is destroyed before the new one is constructed.
    void setState(const Factory& factory);
    void clearState() { m_currentState.destroy(); }
    State* currentState() const { return m_currentState; }

    DisplayObjectContainer* container() const { return m_container; }
    // Only later states go there; the current one is not moved.
    void setContainer(DisplayObjectContainer* container) { m_container = container; }

private:
    Handle<DisplayObjectContainer> m_container;
    Handle<State> m_currentState;
};
