#pragma once

#include "engine/display/image.h"

#include <string>

// The picture of a power-up, centred on its position. It is a still picture, so it has nothing to play or stop.
class PowerupAnimation : public Image {
public:
    explicit PowerupAnimation(const std::string& powerupId, Point position = {});
};
