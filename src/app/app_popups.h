#pragma once

#include "core/component.h"

// Opens the popups that anybody may ask for through events::Game, above every screen. Each closes itself.
class AppPopups : public Actor<> {
public:
    explicit AppPopups(Sprite& root);
};
