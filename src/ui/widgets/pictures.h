#pragma once

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "services/game.h"

// Puts a picture of a store on top, with its middle at a point.
inline Image* addPicture(Sprite& parent, std::string_view texture, Point center = {},
                         const AssetManager& store = Game::assets()) {
    auto* image = parent.add<Image>(store.getTexture(texture));
    image->centerPivot();
    image->setPosition(center);
    return image;
}
