#pragma once

#include "core/component.h"

// The login panel: play as the guest, or connect to the social network. It starts signed out.
class Login : public SpriteComponent {
public:
    Login();

    // Makes the guest the current player, with a new record if the device has none, and loads their progress.
    static void loadGuest();

private:
    void initLoginUI();
};
