/*
 * Shows a power-up's picture around a given point, with some kinds drawn a little smaller.
 */
#include "ui/widgets/powerup_animation.h"

#include "engine/assets/asset_manager.h"
#include "models/powerups.h"
#include "services/game.h"

namespace {

double scaleOf(const std::string& id) {
    if (id == Powerups::POWERUP_BOMB || id == Powerups::POWERUP_TIME)
        return 0.8;
    if (id == Powerups::POWERUP_HYPER || id == Powerups::POWERUP_LINECRASHER)
        return 0.9;
    return 1;
}

} // namespace

// The id is also the texture's name after "ui_", so each id passed here needs such a texture.
PowerupAnimation::PowerupAnimation(const std::string& powerupId, Point position)
    : Image(Game::assets().getTexture("ui_" + powerupId)) {
    centerPivot();
    setScale(scaleOf(powerupId));
    setPosition(position);
}
