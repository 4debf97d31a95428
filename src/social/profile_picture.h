#pragma once

#include "engine/display/sprite.h"

#include <string>

// Somebody's square picture, centred on its position. It is fetched when this is made, and shows once it is there.
class ProfilePicture : public Sprite {
public:
    ProfilePicture(const std::string& id, int size);

    Signal<> arrived;
};
