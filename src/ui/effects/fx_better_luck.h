#pragma once

#include "ui/text/text_field_effect.h"

// The wobbling line that consoles the player for a lost bonus game.
class FxBetterLuck : public TextFieldEffect {
public:
    FxBetterLuck();

    // Rises, wobbles and stays. It may be played again at any time.
    void play();
    // Flies away from wherever it is, and destroys itself.
    void end();

private:
    // Stops whatever moves, and gives the tweens that follow a new owner.
    void restartMotion();
    Tween& move(Object* target, double seconds);
    void wobble();

    Handle<Object> m_motion;
};
