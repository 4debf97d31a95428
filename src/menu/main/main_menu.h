#pragma once

#include "core/component.h"

class TextField;

// Greets the current player, and offers the guest to connect and anybody else to log out. A sign-in greets the player
// again.
class PlayerTab : public SpriteComponent {
public:
    static constexpr int MAX_NAME_LENGTH = 20;

    // Without a name it takes that of the player's record.
    explicit PlayerTab(const std::string& loggedPlayer);

    // The greeting, and the guest's connect button or the social player's log-out line, whichever is theirs.
    void setLoggedPlayer(const std::string& name);

protected:
    void awake() override;

private:
    void addLogOut();

    Handle<TextField> m_greeting;
    // Both are there only where social login is offered.
    Sprite* m_guest = nullptr;
    Sprite* m_social = nullptr;
};

// What lies over the library while a player is logged in. It is built anew whenever the player changes.
class MainMenu : public SpriteComponent {
public:
    MainMenu();

private:
    void initMainMenuUI();
    void onDestroy() override;
};
