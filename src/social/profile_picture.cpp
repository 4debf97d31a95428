/*
 * Requests a portrait as soon as it is made, then adds it centred and emits `arrived`; a null
 * picture adds nothing and emits nothing.
 */
#include "social/profile_picture.h"

#include "engine/display/image.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"

ProfilePicture::ProfilePicture(const std::string& id, int size, bool standIn) {
    const auto show = [this](Image* picture) {
        if (!picture)
            return;
        addChild(picture)->centerPivot();
        arrived.emit();
    };
    Game::facebookManager().loadProfileImage(*this, id, show, size, size, standIn);
}
