#pragma once

#include "engine/display/image.h"

// A downloaded profile picture, whose texture is its own: it is released with the image, or at once by dispose().
class FacebookImage : public Image {
public:
    explicit FacebookImage(Texture texture) : Image(std::move(texture)) {}

    void dispose() { setTexture(Texture{}); }
};
