#include "fuzz/target.h"
#include "models/config/public_config.h"
#include "models/save/save_progress.h"

// The input is a pricing file, as an update may deliver it. What is taken of it prices everything within a purse.
void fuzz(std::string_view input) {
    const std::optional<PublicConfig> prices = tryRead<PublicConfig>(input);
    if (!prices)
        return;
    for (const CoinsPricingItem& item : prices->coinsPricing.pricingItems)
        require(item.value >= 0 && item.value <= SaveProgress::MAX_COINS, "a price is a number of coins");
    requireRoundTrip(*prices);
}
