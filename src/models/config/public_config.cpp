/*
 * Reads the coin prices and answers what a thing costs. A power-up's text id is first turned into
 * the number that the pricing file uses, then that number is looked up in the list. An id or
 * number that is not found costs UNLISTED_PRICE.
 */
#include "models/config/public_config.h"

#include "engine/xml/xml_mapper.h"
#include "models/lookup.h"
#include "models/powerups.h"
#include "models/save/save_progress.h"

#include <climits>

namespace {

struct PowerupKey {
    const char* id;
    CoinsPricing::Key key;
};

// A power-up without a row here costs UNLISTED_PRICE even when the file prices its number, so a
// new one needs a row as well as a Key.
constexpr PowerupKey POWERUP_KEYS[] = {
    {Powerups::POWERUP_BOMB, CoinsPricing::POWERUP_BOMB},
    {Powerups::POWERUP_CROSSFIRE, CoinsPricing::POWERUP_CROSSFIRE},
    {Powerups::POWERUP_HYPER, CoinsPricing::POWERUP_HYPER},
    {Powerups::POWERUP_IG_A, CoinsPricing::POWERUP_IG_A},
    {Powerups::POWERUP_IG_B, CoinsPricing::POWERUP_IG_B},
    {Powerups::POWERUP_LINECRASHER, CoinsPricing::POWERUP_LINECRASHER},
    {Powerups::POWERUP_MULTIPLIER, CoinsPricing::POWERUP_MULTIPLIER},
    {Powerups::POWERUP_TIME, CoinsPricing::POWERUP_TIME},
};

} // namespace

// A price that is no number, or one below nothing, would give away coins or what they buy: such a file is not taken.
void CoinsPricingItem::mapXml(XmlMapper& xml) {
    xml.requiredAttribute("k", key, INT_MIN, INT_MAX);
    // A price of 0 is within the range, and getCoinsPrice returns it as it is, not as unlisted.
    xml.requiredAttribute("v", value, 0, SaveProgress::MAX_COINS);
}

int CoinsPricing::getCoinsPrice(int key) const {
    const CoinsPricingItem* item = findBy(pricingItems, &CoinsPricingItem::key, key);
    return item ? item->value : UNLISTED_PRICE;
}

int CoinsPricing::getPowerupPrice(std::string_view powerupId) const {
    const PowerupKey* powerup = findBy(POWERUP_KEYS, &PowerupKey::id, powerupId);
    return powerup ? getCoinsPrice(powerup->key) : UNLISTED_PRICE;
}

void CoinsPricing::mapXml(XmlMapper& xml) {
    xml.list("CoPcI", pricingItems);
}

void PublicConfig::mapXml(XmlMapper& xml) {
    xml.child("CoPc", coinsPricing);
}
