#include "events/hud.h"
#include "models/books.h"
#include "models/powerups.h"
#include "playtest/bot/level_sight.h"
#include "playtest/sight.h"
#include "powerups/in_game_powerups.h"
#include "powerups/powerup_character.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

namespace {

using playtest::findShown;

// The bot spends no power-ups, so the playtests never see a chapter's own character come out of the book.
class PowerupShowTest : public GameTest, public testing::WithParamInterface<std::tuple<size_t, const char*>> {
protected:
    PowerupShowTest() { options.device = std::get<1>(GetParam()); }
};

// A picture or a sound that a show lacks is logged, which fails the test.
TEST_P(PowerupShowTest, EveryChapterPlaysItsCharacterThrough) {
    const books::Book& book = books::all()[std::get<0>(GetParam())];
    for (int number = 1; number <= books::CHAPTERS_PER_BOOK; ++number) {
        const std::string chapter = book.chapterId(number);
        SCOPED_TRACE(chapter);
        start().loginAsGuest();
        game->enterLevel(books::levelId(chapter, 1));
        Game::saveManager().saveProgress()->powerups.setPowerupQuantity(Powerups::POWERUP_IG_B, 1);
        appBroadcast(events::Hud::USE_POWERUP_B);
        game->tap(playtest::centerOf({3, 3}));
        game->waitUntil("the character", [] { return findShown<BasePowerupCharacter>(); });
        game->waitUntil("the power-up's end", [] { return !findShown<InGamePowerup>(); });
        close();
    }
}

INSTANTIATE_TEST_SUITE_P(Books, PowerupShowTest,
                         testing::Combine(testing::Range(size_t{0}, books::all().size()),
                                          testing::Values("tablet", "phone")),
                         [](const auto& info) {
                             return books::all()[std::get<0>(info.param)].chapterPrefix + std::string("_") +
                                    std::get<1>(info.param);
                         });

} // namespace
