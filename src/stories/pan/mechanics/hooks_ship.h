#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "services/constants.h"

class Image;

namespace pan {

// A cannon ball, lobbed across the overlay up to the top of the stage and down, as often as its owner fires. Each shot
// ends with a smash and a shake. Its owner keeps it, as it lives on the overlay.
class FxCannonBallShoot : public SpriteComponent {
public:
    FxCannonBallShoot();

    // A shot under way starts again from `from`.
    void shoot(Point from, Point to);

    // The ball has landed.
    Signal<> landed;

private:
    Script fly(Point from, Point to);

    Image* m_ball;
    Handle<Object> m_flight;
};

// The Jolly Roger, rocking at anchor. It fires at the crosshair, even when that is on the ship itself.
class HooksShip : public SpriteComponent {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {203, 102}, .tablet = {158, 311}};
    // The cannon's mouth.
    static constexpr PerDevice<Point> CANNON{.phone = {210, 88}, .tablet = {163, 298}};
    // From its position to where it hits itself.
    static constexpr Point WEAK_SPOT{-20, -20};
    // The rocking's half-angle in degrees, and how far the hull drifts with it.
    static constexpr double DEGREES = 0.75;
    static constexpr Point OFFSET{1.5, 1.5};
    static constexpr std::string_view STATE_IDLE = "HooksShip.STATE_IDLE";
    // A shot under way, while it goes on rocking.
    static constexpr std::string_view STATE_FIRE = "HooksShip.STATE_FIRE";

private:
    void awake() override;
    // Unless it is in that state already.
    void setState(std::string_view state, bool atItself = false);
    // From its starting lean, wherever the last rocking left it.
    void rock();
    Script fire(bool atItself);

    std::string_view m_state;
    Handle<Object> m_shot;
    FxCannonBallShoot* m_ball = nullptr;
    Image* m_hull = nullptr;
    Handle<Tween> m_rocking;
};

} // namespace pan
