/*
 * Reads reward texts by looking for marks in them, and books coins and power-ups in the save.
 */
#include "summary/win/rewards.h"

#include "engine/strings.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "summary/win/summary_stars.h"

namespace rewards {
namespace {

constexpr std::string_view COINS = SummaryStars::COINS;

} // namespace

Kind kindOf(std::string_view reward) {
    // Asked first, so a text that held both marks would count as a chapter; what holds neither is
    // a power-up.
    if (reward.find("Chapter") != reward.npos)
        return Kind::CHAPTER;
    return reward.find(COINS) != reward.npos ? Kind::COINS : Kind::POWERUP;
}

int amountOf(std::string_view reward) {
    // Cuts off as many characters as COINS has, so the text must begin with it: COINS followed by
    // 50 gives 50.
    return strings::toInt(reward.substr(COINS.size()));
}

std::vector<std::string> of(const LevelItem& playerLevel) {
    std::vector<std::string> all = playerLevel.rewardsArray;
    if (playerLevel.coins > 0)
        all.insert(all.begin(), std::string(COINS) + std::to_string(playerLevel.coins));
    return all;
}

void grant(const std::string& reward) {
    SaveManager& save = Game::saveManager();
    const Kind kind = kindOf(reward);
    if (kind == Kind::COINS) {
        save.addCoins(amountOf(reward));
    } else if (kind == Kind::POWERUP && save.saveProgress()) {
        SavePowerups& stock = save.saveProgress()->powerups;
        stock.addPowerupQuantity(reward, 1);
    }
}

} // namespace rewards
