#pragma once

#include "core/component.h"

// Greets the current player, and offers the guest to connect and anybody else to log out.
class PlayerTab : public SpriteComponent {
public:
    static constexpr int MAX_NAME_LENGTH = 20;

    // Without a name it takes that of the player's record.
    explicit PlayerTab(const std::string& loggedPlayer);

protected:
    void awake() override;

private:
    // The social player's line, beside the guest's connect button; the one hides the other.
    Sprite* addLogOut(Sprite& guest);
};

// What lies over the library while a player is logged in. It is built anew whenever the player changes.
class MainMenu : public SpriteComponent {
public:
    MainMenu();
};
