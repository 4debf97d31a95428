#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class TextField;

namespace pan {

// The sights of Hook's cannon. They trail Peter and count the player's moves down to a shot at him.
class FxCannonCrosshair : public SpriteComponent {
public:
    static constexpr int DEFAULT_LIMIT = 5;

    // With a limit below 1 it never locks on.
    explicit FxCannonCrosshair(int limit) : m_limit(limit) {}

    // Turns the cannon on its own ship, which counts for the objective. Only while it is counting.
    void fakeLock();

private:
    void awake() override;
    Script hunt();
    Script spawn();
    Script countMoves();
    Script lockOn();
    void countMove();
    void spinRings();
    void setCount(int count);
    Tween& move(Object* target, double seconds);

    const int m_limit;
    int m_count = 0;
    bool m_counting = false;
    bool m_atShip = false;
    Signal<> m_countOver;
    Signal<> m_shotOver;
    DisplayObject* m_circle = nullptr;
    DisplayObject* m_arrows = nullptr;
    TextField* m_text = nullptr;
};

} // namespace pan
