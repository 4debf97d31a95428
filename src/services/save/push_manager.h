#pragma once

#include "core/component.h"

// On iOS, reminds a player who left without lives when they are all back.
class PushManager : public Manager {
public:
    explicit PushManager(SpriteContainer* container);

private:
    void scheduleReminder();
};
