#pragma once

#include "engine/display/sprite.h"

#include <string>

// Somebody's square picture, centred on its position. It is fetched when this is made, and shows once it is there.
class ProfilePicture : public Sprite {
public:
    // Without `standIn`, a picture that cannot be fetched leaves an empty frame rather than the default portrait.
    ProfilePicture(const std::string& id, int size, bool standIn = true);

    Signal<> arrived;
};
