#pragma once

#include <optional>
#include <string>
#include <string_view>

struct BonusConfig;

// The bonus game's numbers, and what follows from the chapter.
namespace bonus_rules {

int seconds();
int reward();
// How many bonus gems beat a boss of this health.
int socketCount(int health);

// The id of the chapter's bonus music; none for an unknown chapter.
const char* music(std::string_view chapterId);
// The phrase key of the chapter's bonus gem, and the name of its picture after "gem_".
std::string gemName(std::string_view chapterId);

// Why a level's bonus game cannot be played, if it cannot.
std::optional<std::string> faultOf(const std::optional<BonusConfig>& config);

} // namespace bonus_rules
