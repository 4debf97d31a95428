#pragma once

#include "menu/coins/coin_popup.h"

// Sells a pack of one power-up for coins. It is asked for with events::Game::PURCHASE_POWERUP.
class PurchasePowerupPopup : public CoinPopup {
public:
    static constexpr int POWER_UP_PACK_SIZE = 3;

    // A purchase calls `onClose` too.
    PurchasePowerupPopup(std::string powerupId, bool showBackdrop, Callback onClose);

protected:
    void awake() override;

private:
    void deliver();

    std::string m_powerupId;
};

// Sells a full set of lives for coins. It is asked for with events::Game::PURCHASE_LIFE.
class PurchaseLifePopup : public CoinPopup {
public:
    static constexpr int LIFE_PACK_SIZE = 5;

    // At most one of the two is called.
    PurchaseLifePopup(bool showBackdrop, Callback onBuy, Callback onClose);

private:
    void deliver();

    Callback m_onBuy;
};
