#include "board/rules/piece.h"

#include "models/powerups.h"

#include <utility>

Special specialNamed(std::string_view powerupId) {
    static constexpr std::pair<const char*, Special> SPECIALS[] = {
        {Powerups::POWERUP_BOMB, Special::BOMB},
        {Powerups::POWERUP_TIME, Special::TIME},
        {Powerups::POWERUP_MULTIPLIER, Special::MULTIPLIER},
        {Powerups::POWERUP_HYPER, Special::HYPER_STAR},
        {Powerups::POWERUP_LINECRASHER, Special::LINE_CRASHER},
        {Powerups::POWERUP_CROSSFIRE, Special::CROSS_FIRE},
    };
    for (const auto& [id, special] : SPECIALS)
        if (powerupId == id)
            return special;
    return Special::NONE;
}
