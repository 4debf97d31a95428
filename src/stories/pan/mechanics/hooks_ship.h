#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "services/constants.h"

namespace pan {

// Lobs a cannon ball across the overlay, up to the top of the stage and down. It ends with the smash.
Script shootCannonBall(Object& owner, Point from, Point to);

// The Jolly Roger, rocking at anchor. It fires at the crosshair, even when that is on the ship itself.
class HooksShip : public SpriteComponent {
public:
    // On phones the ship rides 38 pixels below the point of its art, and so does the mouth of its cannon: higher, its
    // masts and flag would be under the bar.
    static constexpr PerDevice<Point> POSITION{.phone = {203, 140}, .tablet = {158, 311}};
    // The cannon's mouth.
    static constexpr PerDevice<Point> CANNON{.phone = {210, 126}, .tablet = {163, 298}};
    // From its position to where it hits itself.
    static constexpr Point WEAK_SPOT{-20, -20};

private:
    void awake() override;
    Script fire(bool atItself);

    Handle<Object> m_shot;
};

} // namespace pan
