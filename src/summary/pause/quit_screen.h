#pragma once

#include "core/component.h"

// Takes the life that giving up a level costs, and then offers to go on. The level stays paused beneath it.
class QuitScreen : public SpriteComponent {
public:
    // Without a function, going on leads back to the book.
    explicit QuitScreen(Callback onContinue = {}) : m_onContinue(std::move(onContinue)) {}

private:
    void awake() override;

    Callback m_onContinue;
};
