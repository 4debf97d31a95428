#pragma once

#include "menu/coins/coin_popup.h"

// Sells a pack of one power-up for coins. It is asked for with events::Game::PURCHASE_POWERUP.
class PurchasePowerupPopup : public CoinPopup {
public:
    static constexpr int POWER_UP_PACK_SIZE = 3;

    // It slides in as it is built. A purchase calls `onClose` too.
    explicit PurchasePowerupPopup(std::string powerupId, bool showBackdrop = true, Callback onClose = {});

    // Whoever opened it may read or change what closing it calls.
    Callback& onCloseCallback = m_onCloseCallback;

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
    explicit PurchaseLifePopup(bool showBackdrop = true, Callback onBuy = {}, Callback onClose = {});

protected:
    void awake() override;

private:
    void deliver();

    Callback m_onBuyCallback;
};
