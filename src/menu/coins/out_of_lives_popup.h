#pragma once

#include "menu/coins/coin_popup.h"

class BaseButton;

// Counts down to the next free life, and offers to buy lives or to ask friends for some. It is asked for with
// events::Game::OUT_OF_LIFE.
class OutOfLivesPopup : public CoinPopup {
public:
    explicit OutOfLivesPopup(bool showBackdrop = true, Callback onClose = {});

    // The seconds to the next life, or a negative count once the lives are full.
    void updateTime(int seconds);

protected:
    void awake() override;

private:
    void buyMoreLives();
    void askFriends();

    TextField* m_timeField;
    BaseButton* m_buyMoreButton;
    // The guest has no friends to ask.
    BaseButton* m_askFriendsButton = nullptr;
};
