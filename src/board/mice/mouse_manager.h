#pragma once

#include "core/component.h"

#include <span>

struct MouseModel;

// Puts a level's mice on random cells. The board must exist, and the container must lie above it.
class MouseManager : public Manager {
public:
    MouseManager(SpriteContainer* container, std::span<const MouseModel> mice);
};
