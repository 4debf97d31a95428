/*
 * Turns a ball towards its garden slot, flies it there at a steady rate and, on landing, triggers
 * the element and destroys itself.
 */
#include "board/effects/fx_gem_shot.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "events/garden.h"
#include "services/board_geometry.h"
#include "services/level.h"

#include <cmath>

namespace {

// Board widths a second, along the row or column.
constexpr double VELOCITY = 1.8;

} // namespace

FxGemShot::FxGemShot(Point from, int spot, IGardenComponent* gardenComponent)
    : m_spot(spot), m_gardenComponent(gardenComponent),
      m_gardenBody(gardenComponent ? &gardenComponent->body() : nullptr) {
    setPosition(truncated(from));
}

void FxGemShot::awake() {
    SpriteComponent::awake();
    // It is drawn flying to the right.
    m_ball = add<Image>(Level::assets().getTexture("fx_gemshot_shotball"));
    m_ball->centerPivot();

    // Without an answer the ball's own position is the target, so the flight takes no time.
    const Point target = appBroadcast(events::GardenManager::GET_XY_SPOT, m_spot).valueOr(position());
    const Point way = target - position();
    const bool horizontal = std::abs(way.x) > BoardGeometry::TABLE_SHIFT() / 2.0;
    if (horizontal)
        m_ball->scaleX = way.x < 0 ? -1 : 1;
    else
        m_ball->rotation = way.y > 0 ? PI / 2 : -PI / 2;

    // On a board 500 wide, a flight of 450 takes 450 / 900 = 0.5 seconds.
    const double seconds = std::abs(horizontal ? way.x : way.y) / (BoardGeometry::width() * VELOCITY);
    m_tween = tween(Level::juggler(), this, seconds).moveTo(target).onComplete([this] {
        // The plain pointer cannot tell whether the element still exists; the handle to its body
        // can.
        if (m_gardenComponent && m_gardenBody)
            m_gardenComponent->doAction();
        destroy();
    });
}
