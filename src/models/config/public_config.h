#pragma once

#include <string_view>
#include <vector>

class XmlMapper;

struct CoinsPricingItem {
    int key = 0;
    int value = 0;

    void mapXml(XmlMapper& xml);
};

// What coins buy, and for how many.
struct CoinsPricing {
    // The pricing file names them by number.
    enum Key {
        PACKAGE_LIFE = 0,
        POWERUP_BOMB = 1,
        POWERUP_CROSSFIRE = 2,
        POWERUP_HYPER = 3,
        POWERUP_IG_A = 4,
        POWERUP_IG_B = 5,
        POWERUP_LINECRASHER = 6,
        POWERUP_MULTIPLIER = 7,
        POWERUP_TIME = 8,
        UNLOCK_WONDERLAND = 9,
        UNLOCK_OZ = 10,
        UNLOCK_DRACULA = 11,
    };
    static constexpr int UNLISTED_PRICE = 10000;

    std::vector<CoinsPricingItem> pricingItems;

    int getCoinsPrice(int key) const;
    int getPowerupPrice(std::string_view powerupId) const;

    void mapXml(XmlMapper& xml);
};

// The pricing file, which an update can replace.
struct PublicConfig {
    static constexpr const char* XML_NAME = "VedEr";

    CoinsPricing coinsPricing;

    void mapXml(XmlMapper& xml);
};
