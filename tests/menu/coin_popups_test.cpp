/*
 * Buys packs in a running game and checks what each purchase changes, in what order and at what
 * price. Update listeners, popup callbacks and an observer on the mixer all write into one list of
 * strings, so a single comparison covers both order and values. The tests of order clear that list
 * once the popup is open; the test of the price compares balances and counts errors instead.
 */
#include "events/display_coins.h"
#include "events/display_life.h"
#include "events/game.h"
#include "menu/coins/purchase_popups.h"
#include "models/powerups.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

const std::string PURCHASE = QVRSoundManager::SFX_SUCCESSFULL_PURCHASE;
const std::string POPUP_OUT = QVRSoundManager::SFX_POPUP_OUT;

// What a purchase changes, and what the player hears, in the order that they happen.
class CoinPopupsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start().loginAsGuest();
        game->waitForText("tap to enter");
        Broadcaster::addAppListener(events::DisplayCoins::UPDATE_COINS, &owner,
                                    [this] { steps.push_back("coins " + std::to_string(saves().coins())); });
        Broadcaster::addAppListener(events::DisplayLife::UPDATE_LIFE, &owner,
                                    [this](const std::string& lives) { steps.push_back("lives " + lives); });
    }

    // Each sound of a purchase, with the lives and the bombs in stock as it starts.
    void listen() {
        // The stock is read inside the callback, as the sound starts. Read after the purchase,
        // both sounds would show the final stock and the order would be lost.
        game->machine().mixer().observer = [this](const platform::Mixer::Playing& playing) {
            const std::string name = playing.sound->name();
            if (name == PURCHASE || name == POPUP_OUT)
                steps.push_back(name + " at " + std::to_string(saves().life()) + " lives " + std::to_string(bombs()) +
                                " bombs");
        };
    }

    static SaveManager& saves() { return Game::saveManager(); }
    static int bombs() { return saves().saveProgress()->powerups.getPowerupQuantity(Powerups::POWERUP_BOMB); }

    std::vector<std::string> steps;
};

TEST_F(CoinPopupsTest, ALifePackSoundsOnceTheLivesAreInAndTellsItsBuyerBeforeItGoes) {
    saves().setLife(1);
    saves().setCoins(5000);
    appBroadcast(
        events::Game::PURCHASE_LIFE, true, [this] { steps.push_back("bought"); },
        [this] { steps.push_back("closed"); });
    game->wait(0.5);
    steps.clear();
    listen();
    game->tapText("5000");
    game->wait(0.5);
    // Coins and lives are announced twice, once before the purchase sound and once after it.
    // "closed" is absent: a purchase runs the first callback and not the second.
    EXPECT_THAT(steps, ElementsAre("coins 0", "lives 5", PURCHASE + " at 5 lives 0 bombs", "coins 0", "lives 5",
                                   "bought", POPUP_OUT + " at 5 lives 0 bombs"));
}

TEST_F(CoinPopupsTest, APowerupPackSoundsBeforeTheStockAndClosesThroughWhatItsOpenerSetLast) {
    saves().setCoins(5000);
    appBroadcast(events::Game::PURCHASE_POWERUP, Powerups::POWERUP_BOMB, true, [this] { steps.push_back("first"); });
    game->step();
    auto* popup = playtest::findShown<PurchasePowerupPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->onCloseCallback);
    // The callback is replaced after the popup has been built. That "first" is missing from the
    // steps below shows that the popup looks the callback up when it closes.
    popup->onCloseCallback = [this] { steps.push_back("closed"); };
    game->wait(0.5);
    steps.clear();
    listen();
    game->tapText("5000");
    game->wait(0.5);
    // No bombs at the purchase sound and three at the closing one: the stock grows between the
    // two.
    EXPECT_THAT(steps, ElementsAre("coins 0", PURCHASE + " at 5 lives 0 bombs", "coins 0", "closed",
                                   POPUP_OUT + " at 5 lives 3 bombs"));
}

// A pack costs its price to the coin: one coin short buys nothing and says so; the price itself or more pays it.
TEST_F(CoinPopupsTest, APackIsBoughtWithItsPriceAndNotOneCoinLess) {
    struct Case {
        int coins;
        int coinsAfter;
        int livesAfter;
        int bombsAfter;
        int errors;
    };
    // This refers to a running count, so each round copies it first to measure only its own
    // errors.
    const int& errors = count(events::Game::ERROR_POPUP);
    // From 5001 coins 1 is left, the lives go from 1 to 5 and the bombs from 0 to 3; with 4999
    // nothing moves.
    for (const Case& each : {Case{4999, 4999, 1, 0, 1}, Case{5000, 0, 5, 3, 0}, Case{5001, 1, 5, 3, 0}}) {
        SCOPED_TRACE(each.coins);
        const int errorsBefore = errors;
        saves().setLife(5);
        saves().setLife(1);
        saves().saveProgress()->powerups.setPowerupQuantity(Powerups::POWERUP_BOMB, 0);
        saves().setCoins(each.coins);
        appBroadcast(
            events::Game::PURCHASE_LIFE, true, [] {}, [] {});
        game->wait(0.5);
        game->tapText("5000");
        game->wait(1);
        EXPECT_EQ(saves().life(), each.livesAfter);
        if (each.errors)
            game->back();
        game->wait(1);

        // The life pack may have spent the coins, so the second pack gets the same balance again.
        saves().setCoins(each.coins);
        appBroadcast(events::Game::PURCHASE_POWERUP, Powerups::POWERUP_BOMB, true, [] {});
        game->wait(0.5);
        game->tapText("5000");
        game->wait(1);
        EXPECT_EQ(saves().coins(), each.coinsAfter);
        EXPECT_EQ(bombs(), each.bombsAfter);
        EXPECT_EQ(errors - errorsBefore, 2 * each.errors);
        if (each.errors)
            game->back();
        game->wait(1);
    }
}

} // namespace
