#pragma once

#include "core/component.h"

// The big "go" that bounces in the middle of the stage as soon as it is added. Its owner removes it.
class GoAnimation : public SpriteComponent {
public:
    GoAnimation();

    // Never while the level is paused: whatever it starts then starts at the resume.
    Signal<> completed;

private:
    void awake() override;
};
