#include "core/state.h"

void State::onAddedToStage() {
    if (!std::exchange(m_entered, true))
        enter();
}

void StateMachine::setState(const Factory& factory) {
    clearState();
    // Known before it is added, since its enter() may ask for the current state or already replace it.
    m_currentState = factory(*this);
    if (m_container)
        m_container->addChild(m_currentState);
}
