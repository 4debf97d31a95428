/*
 * Turns the game's settings and the chapter's id into the numbers, music and gem of a bonus game.
 * The numbers are read from the configuration at each call and nothing is kept here. faultOf runs
 * the same functions that the game later uses, so a configuration that passes it gives at least
 * one socket and one second.
 */
#include "bonus/bonus_rules.h"

#include "bonus/bonus_character.h"
#include "models/books.h"
#include "models/config/qvr_config.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

#include <algorithm>
#include <cmath>

namespace bonus_rules {
namespace {

// Chapters with the evil music. A known chapter that is not listed gets the good one.
constexpr std::string_view VILLAINS_CHAPTERS[] = {
    "ChapterWonderland5", "ChapterWonderland6", "ChapterOz1",         "ChapterOz5",        "ChapterOz6",
    "ChapterDracula1",    "ChapterDracula2",    "ChapterDracula3",    "ChapterDracula4",   "ChapterDracula5",
    "ChapterDracula6",    "ChapterPan5",        "ChapterJungleBook1", "ChapterJungleBook6"};

double setting(std::string_view name) {
    return Game::config().scrumbleConfig.getScrumbleConfig(name);
}

} // namespace

// The fraction is cut off, so 0.9 becomes 0, which faultOf reports as no time.
int seconds() {
    return static_cast<int>(setting("scrumble_time"));
}

int reward() {
    return Game::config().scoring.getScore("scrumble");
}

// Rounded up, so that a remainder of health still costs a gem: 50 health at 12 a hit is 4.17,
// hence 5 sockets. A hit of zero or less gives 0 instead of a division by it.
int socketCount(int health) {
    const double hit = setting("bookbat_hit");
    return hit > 0 ? static_cast<int>(std::ceil(health / hit)) : 0;
}

const char* music(std::string_view chapterId) {
    if (!books::findChapter(chapterId))
        return nullptr;
    return std::ranges::count(VILLAINS_CHAPTERS, chapterId) ? QVRSoundManager::MUSIC_SCRUMBLE_EVIL
                                                            : QVRSoundManager::MUSIC_SCRUMBLE_GOOD;
}

// An unknown chapter falls back to the cog, unlike music, which returns null.
std::string gemName(std::string_view chapterId) {
    const books::Chapter chapter = books::findChapter(chapterId);
    return chapter ? std::string(GemIds::name(chapter.bonusItem())) : "cog";
}

std::optional<std::string> faultOf(const std::optional<BonusConfig>& config) {
    if (!config)
        return "the level has no BonusConfig";
    const BonusCharacterConfig& boss = config->characterConfig;
    if (!BonusCharacter::registry().find(shortClassName(boss.classPath)))
        return "no boss is called \"" + boss.classPath + "\"";
    // Catches a bad health and a bad hit setting alike, as either brings the count below 1.
    if (socketCount(BonusCharacter::healthOf(boss)) < 1)
        return "its boss takes no hits";
    if (seconds() < 1)
        return "it has no time";
    return std::nullopt;
}

} // namespace bonus_rules
