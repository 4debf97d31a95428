#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LevelItem;

// A reward is a text: a chapter's id, "coins" and an amount, or a power-up's id.
namespace rewards {

enum class Kind { CHAPTER, COINS, POWERUP };

Kind kindOf(std::string_view reward);
// Of a coin reward.
int amountOf(std::string_view reward);
// What reaching a player level earns, in the order in which it is shown.
std::vector<std::string> of(const LevelItem& playerLevel);

// Adds coins or a power-up to the player's progress. Chapters are opened by winning the one before.
void grant(const std::string& reward);

} // namespace rewards
