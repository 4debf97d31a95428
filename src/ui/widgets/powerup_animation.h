#pragma once

#include "engine/display/image.h"

#include <string>

// The picture of a power-up, centred on its position.
class PowerupAnimation : public Image {
public:
    explicit PowerupAnimation(const std::string& powerupId, Point position = {});
};
