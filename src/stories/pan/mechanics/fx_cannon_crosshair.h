#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class TextField;

namespace pan {

// The sights of Hook's cannon. They trail Peter and count the player's moves down to a shot at him.
class FxCannonCrosshair : public SpriteComponent {
public:
    static constexpr int DEFAULT_LIMIT = 5;
    static constexpr std::string_view STATE_SPAWN = "FxCannonCrosshair.STATE_SPAWN";
    static constexpr std::string_view STATE_IDLE = "FxCannonCrosshair.STATE_IDLE";
    static constexpr std::string_view STATE_LOCK_ON = "FxCannonCrosshair.STATE_LOCK_ON";
    // The cannon turns on its own ship, which counts for the objective.
    static constexpr std::string_view STATE_FAKE_LOCK = "FxCannonCrosshair.STATE_FAKE_LOCK";

    // With a limit below 1 it never locks on: a count below 0 only goes further down.
    explicit FxCannonCrosshair(int limit) : m_limit(limit) {}

    // Only while it counts may it be turned on the ship. Read off the state (ALLOW_FAKE), which only idle allows.
    bool allowsFake() const { return m_state == STATE_IDLE; }
    // Unless it is in that state already, or there is no such state.
    void setState(std::string_view state);

private:
    void awake() override;
    Script spawn();
    void idle();
    Script lockOn();
    Script fakeLock();
    Script turnBack();
    void countMove();
    void spinRings();
    void followWithCount();
    void setCount(int count);
    Tween& move(Object* target, double seconds);
    void fire(bool atShip);
    void stopTweens();

    const int m_limit;
    int m_count = 0;
    std::string_view m_state;
    Handle<Object> m_scene;
    DisplayObject* m_circle = nullptr;
    DisplayObject* m_arrows = nullptr;
    TextField* m_text = nullptr;
};

} // namespace pan
