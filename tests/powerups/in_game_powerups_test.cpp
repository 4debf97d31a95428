/*
 * Uses the in-game power-ups in running levels and checks that the clock, the board and the
 * level's music come back afterwards, or that the music is left alone when the level has moved on.
 * A test starts a level, presses a power-up, mostly picks a gem for it and waits until it is gone.
 * What happened is read from the events heard since.
 */
#include "powerups/in_game_powerups.h"

#include "events/gem_manager.h"
#include "events/hud.h"
#include "models/powerups.h"
#include "playtest/bot/level_sight.h"
#include "playtest/sight.h"
#include "powerups/powerup_character.h"
#include "support/level_test.h"

namespace {

using events::ChapterState::PLAY_LEVEL_MUSIC;
using playtest::findShown;

class InGamePowerupTest : public LevelTest {
protected:
    static constexpr const char* BOTH[] = {Powerups::POWERUP_IG_A, Powerups::POWERUP_IG_B};

    void press(std::string_view id) {
        // The press has to wait for a board that takes moves; the quantity is then set to one so
        // that there is a power-up to spend.
        game->waitUntil("the board", playtest::boardTakesMoves);
        progress().powerups.setPowerupQuantity(id, 1);
        appBroadcast(id == Powerups::POWERUP_IG_A ? events::Hud::USE_POWERUP_A : events::Hud::USE_POWERUP_B);
        // No frame is waited for: the power-up must be on show as soon as the broadcast returns. A
        // failure here leaves press() but not the test that called it.
        ASSERT_TRUE(findShown<InGamePowerup>());
    }
    void chooseGem() { game->tap(playtest::centerOf({3, 3})); }
    void waitForEnd() {
        game->waitUntil("the power-up's end", [] { return !findShown<InGamePowerup>(); });
    }
};

TEST_F(InGamePowerupTest, CostsNoTimeAndGivesTheBoardAndItsMusicBack) {
    for (const char* id : BOTH) {
        SCOPED_TRACE(id);
        play({.moves = 0, .time = 60});
        press(id);
        // Read while the power-up waits for its gem. Five more seconds and the whole effect may
        // then change the clock by one second at most.
        const int seconds = remaining();
        game->wait(5);
        chooseGem();
        waitForEnd();
        EXPECT_NEAR(remaining(), seconds, 1);
        EXPECT_EQ(heard(PLAY_LEVEL_MUSIC), 1);

        game->waitUntil("the board", playtest::boardTakesMoves);
        game->wait(3);
        // Three seconds of play must cost more than one, which shows that the clock runs again and
        // was not left stopped.
        EXPECT_LT(remaining(), seconds - 1);
    }
}

TEST_F(InGamePowerupTest, OneThatStillWaitsEndsAtTheRoundUpAndLeavesItsMusicAlone) {
    for (const char* id : BOTH) {
        SCOPED_TRACE(id);
        play({});
        press(id);
        // The level is won before a gem is chosen, so the power-up has to end without one.
        catchMice(MICE_TO_WIN);
        waitForEnd();
        EXPECT_EQ(heard(PLAY_LEVEL_MUSIC), 0);
        waitForSummary();
    }
}

TEST_F(InGamePowerupTest, AChapterWithoutACharacterIsLoggedAndGivesTheBoardBack) {
    // Split into prepare() and enter() so that the listener can be added between them.
    prepare({});
    // Answers before the level does.
    Broadcaster::addAppListener(events::ChapterState::GET_CHAPTER_ID, &owner,
                                [] { return std::string("ChapterNowhere1"); });
    enter();
    press(Powerups::POWERUP_IG_B);
    chooseGem();
    waitForEnd();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Chapter didnt set")));
    // Even after the failed lookup the board must take moves again and the level's music must
    // start once.
    game->waitUntil("the board", playtest::boardTakesMoves);
    EXPECT_EQ(heard(PLAY_LEVEL_MUSIC), 1);
}

TEST_F(InGamePowerupTest, ABlastThatStartsTheBonusGameLeavesItsMusicAlone) {
    play({.level = 5});
    press(Powerups::POWERUP_IG_B);
    chooseGem();
    game->waitUntil("the character", [] { return findShown<BasePowerupCharacter>(); });
    // Sent while the character is on stage, so the power-up ends after the bonus game has begun
    // and must not start the level's music over it.
    appBroadcast(events::ChapterState::ACTIVE_SCRUMBLE);
    waitForEnd();
    EXPECT_EQ(heard(PLAY_LEVEL_MUSIC), 0);
}

TEST_F(InGamePowerupTest, TheCharacterTellsTheBoardBeforeTheHintsGoOff) {
    const auto position = [&](std::string_view name) {
        const auto& lines = heardLines();
        // Spaces on both sides keep a name from matching inside a longer one. A name that was not
        // heard gives the number of lines, which the assertion below rules out.
        const auto at = std::ranges::find_if(
            lines, [&](const auto& line) { return line.find(" " + std::string(name) + " ") != std::string::npos; });
        return at - lines.begin();
    };
    play({});
    press(Powerups::POWERUP_IG_B);
    const auto special = position(events::GemManager::SPECIAL_POWERUP.name);
    ASSERT_LT(special, static_cast<std::ptrdiff_t>(heardLines().size()));
    // The very next line: nothing may be heard between the two, and no earlier line may switch the
    // hints off, since the first match counts.
    EXPECT_EQ(position(events::GemManager::DISABLE_HINTS.name), special + 1);
}

} // namespace
