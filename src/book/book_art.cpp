/*
 * Small helpers that fetch art by name from the shared asset stores, add it to the given parent
 * and return it for further set-up.
 */
#include "book/book_art.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/particles/particle_emitter.h"
#include "services/game.h"
#include "ui/widgets/pictures.h"

namespace book_art {

Image* addFromCorner(Sprite& parent, std::string_view name, Point at) {
    auto* image = parent.add<Image>(Game::assetsMenu().getTexture(name));
    image->setPosition(at);
    return image;
}

Image* addCentered(Sprite& parent, std::string_view name, Point at) {
    return addPicture(parent, name, at, Game::assetsMenu());
}

// Two names are needed, as the particle settings and the texture they use are fetched separately.
ParticleEmitter* addEmitter(Sprite& parent, std::string_view particleFile, std::string_view texture) {
    return parent.add<ParticleEmitter>(Game::assets().getParticleConfig(particleFile),
                                       Game::assets().getTexture(texture));
}

} // namespace book_art
