#pragma once

#include "core/component.h"

class Hud;

// Sets the level's own play aside for the bonus game, and takes it up again afterwards.
class BonusInterlude : public Actor<> {
public:
    explicit BonusInterlude(Hud& hud);

    Signal<> ended;

    bool active() const { return m_scrubleActive; }
    void begin();

private:
    void end();

    Hud& m_hud;
    bool m_scrubleActive = false;
};
