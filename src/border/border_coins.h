#pragma once

#include "core/component.h"

class BorderCoin;

// The coins that dice throw onto the path ahead of the walker. Each slot has one coin, used again and again, which
// lies there beside whatever else the slot holds.
class BorderCoinManager : public Actor<> {
public:
    explicit BorderCoinManager(int slots);

private:
    // Coins for which there is no free slot are dropped.
    void createCoin(Point from, int count);
    // Whether a coin is free to be thrown.
    bool hasEmptySpace() const;
    void checkCoin(int slot);
    void pickUpAllCoins();

    std::vector<BorderCoin*> m_coins;
};
