#pragma once

#include "core/component.h"

// Takes the life that giving up a level costs, and then offers to go on. The level stays paused beneath it.
class QuitScreen : public SpriteComponent {
public:
    // Without a function, going on leads back to the book. Read when the screen reaches the stage.
    Callback onContinue;

private:
    void awake() override;
    // The entrance, once the screen is on the stage.
    void animate();
};
