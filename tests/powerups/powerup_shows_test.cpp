#include "engine/assets/asset_manager.h"
#include "engine/runtime.h"
#include "events/chapter_state.h"
#include "events/hud.h"
#include "events/in_game_powerups.h"
#include "models/books.h"
#include "models/powerups.h"
#include "playtest/bot/level_sight.h"
#include "playtest/sight.h"
#include "powerups/in_game_powerups.h"
#include "powerups/powerup_character.h"
#include "services/game.h"
#include "services/level.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

#include <cmath>

namespace {

using playtest::findShown;

// The bot spends no power-ups, so the playtests never see a chapter's own character come out of the book. Its frames
// are drawn, as with a window.
class PowerupShowTest : public GameTest, public testing::WithParamInterface<std::tuple<size_t, const char*>> {
protected:
    PowerupShowTest() {
        options.device = std::get<1>(GetParam());
        options.watched = true;
    }
};

// A picture or a sound that a show lacks is logged, which fails the test; so is a picture drawn before its page is
// asked for, which would come late.
TEST_P(PowerupShowTest, EveryChapterPlaysItsCharacterThrough) {
    const books::Book& book = books::all()[std::get<0>(GetParam())];
    for (int number = 1; number <= books::CHAPTERS_PER_BOOK; ++number) {
        const std::string chapter = book.chapterId(number);
        SCOPED_TRACE(chapter);
        start().loginAsGuest();
        game->enterLevel(books::levelId(chapter, 1));
        Game::saveManager().saveProgress()->powerups.setPowerupQuantity(Powerups::POWERUP_IG_B, 1);
        game->frameRunner = [] {
            runtime().step();
            runtime().draw();
        };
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

// Enters the chapter's first level with one power-up B in stock and presses its button: the next tap picks the gem.
void armPowerupB(playtest::Session& game, const std::string& chapter) {
    game.enterLevel(books::levelId(chapter, 1));
    Game::saveManager().saveProgress()->powerups.setPowerupQuantity(Powerups::POWERUP_IG_B, 1);
    appBroadcast(events::Hud::USE_POWERUP_B);
}

// Uses the power-up on a cell of the chapter's first level, and returns what the board is asked to blast, with the
// power-up's end among them.
std::vector<std::string> blastsOf(playtest::Session& game, const std::string& chapter, Cell cell) {
    armPowerupB(game, chapter);
    game.recordEvents();
    game.tap(playtest::centerOf(cell));
    game.waitUntil("the power-up's end", [] { return !findShown<InGamePowerup>(); });
    std::vector<std::string> blasts;
    for (const std::string& line : game.takeEvents())
        for (std::string_view wanted : {"GemManager.SPECIAL_POWERUP_DESTROY_", "InGamePowerupB.HIDE"})
            if (const size_t at = line.find(wanted); at != std::string::npos)
                blasts.push_back(line.substr(at));
    return blasts;
}

class PowerupBlastOrderTest : public GameTest {};

// Whoever crosses a row or climbs a column blasts it before its neighbours; the others go from the lowest.
TEST_F(PowerupBlastOrderTest, TheChosenLineComesFirstForTheBooksWhoseFiguresCrossIt) {
    struct Case {
        const char* chapter;
        Cell cell;
        std::vector<std::string> blasts;
    };
    const auto line = [](int number) { return "GemManager.SPECIAL_POWERUP_DESTROY_LINE 0 " + std::to_string(number); };
    const Case cases[] = {
        {"ChapterPan1", {3, 3}, {line(3), line(2), line(4), "InGamePowerupB.HIDE"}},
        {"ChapterPan6", {2, 0}, {line(0), line(1), "InGamePowerupB.HIDE"}},
        {"ChapterJungleBook1", {4, 6}, {line(6), line(5), "InGamePowerupB.HIDE"}},
        {"ChapterJungleBook2",
         {4, 2},
         {"GemManager.SPECIAL_POWERUP_DESTROY_COLUMN 4 0", "GemManager.SPECIAL_POWERUP_DESTROY_COLUMN 3 0",
          "GemManager.SPECIAL_POWERUP_DESTROY_COLUMN 5 0", "InGamePowerupB.HIDE"}},
        {"ChapterOz1", {3, 3}, {line(2), line(3), line(4), "InGamePowerupB.HIDE"}},
        // The cannon ball's landing ends the power-up before its blast.
        {"ChapterPan2", {3, 3}, {"InGamePowerupB.HIDE", "GemManager.SPECIAL_POWERUP_DESTROY_DEFAULT 3 3"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.chapter);
        start().loginAsGuest();
        std::vector<std::string> blasts = blastsOf(*game, each.chapter, each.cell);
        // Only the board's own arguments: the rest are the blast's settings.
        for (std::string& blast : blasts)
            blast = blast.substr(0, blast.find(' ', blast.find(' ', blast.find(' ') + 1) + 1));
        EXPECT_EQ(blasts, each.blasts);
        close();
    }
}

class PowerupTimingTest : public GameTest {
protected:
    void pause() {
        game->back();
        ASSERT_TRUE(appBroadcast(events::ChapterState::IS_PAUSED));
    }
    // Resumes, and lets the power-up play out.
    void resumeToTheEnd() {
        game->back();
        game->waitUntil("the power-up's end", [] { return !findShown<InGamePowerup>(); });
        Broadcaster::instance().observer = nullptr;
    }
};

// The scene's waits and motions run on two clocks, and each hand-over between them must lose no time: the first blast
// comes in the first frame that is not before the moment the chapter's scene adds up to.
TEST_F(PowerupTimingTest, TheFirstBlastComesWhenTheSceneSays) {
    struct Case {
        const char* chapter;
        // From the accepted tap.
        double seconds;
        // Whose play time adds to that.
        const char* bookRun = nullptr;
    };
    const Case cases[] = {
        {"ChapterWonderland1", 6.7}, {"ChapterOz4", 7},
        {"ChapterDracula3", 7.25},   {"ChapterPan1", 4.5, "b04ch01_PeterPan_Anim_shadow_powerup_0"},
        {"ChapterJungleBook5", 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.chapter);
        start().loginAsGuest();
        armPowerupB(*game, each.chapter);

        std::optional<long> tapped;
        std::optional<long> blasted;
        Broadcaster::instance().observer = [&](std::string_view name, const std::string&) {
            if (name == events::InGamePowerupB::START.name && !tapped)
                tapped = runtime().frameCount();
            if (name.starts_with("GemManager.SPECIAL_POWERUP_DESTROY_") && !blasted)
                blasted = runtime().frameCount();
        };
        game->tap(playtest::centerOf({3, 3}));
        game->waitUntil("the power-up's end", [] { return !findShown<InGamePowerup>(); });
        Broadcaster::instance().observer = nullptr;

        const double playTime =
            each.bookRun ? static_cast<double>(Level::assets().getTextures(each.bookRun).size()) / scenery::FPS : 0;
        const long frames = std::lround(std::ceil((each.seconds + playTime) / FRAME_TIME - TIME_EPSILON));
        ASSERT_TRUE(tapped && blasted);
        EXPECT_EQ(*blasted - *tapped, frames);
        close();
    }
}

// The queen's stamp is timed on both clocks. A pause during her fall lets the one that goes on running bring it, and
// the fall's own end, after the pause, brings no second one.
TEST_F(PowerupTimingTest, APauseDuringTheQueensFallLetsHerStampOnceAndOnTime) {
    start().loginAsGuest();
    armPowerupB(*game, "ChapterWonderland6");
    int blasts = 0;
    Broadcaster::instance().observer = [&](std::string_view name, const std::string&) {
        blasts += name == events::GemManager::SPECIAL_POWERUP_DESTROY_DEFAULT.name;
    };
    game->tap(playtest::centerOf({3, 3}));
    game->waitUntil("her fall", [] {
        const auto* character = findShown<BasePowerupCharacter>();
        return character && character->book().alpha == 0;
    });
    pause();
    game->wait(1.5);
    EXPECT_EQ(blasts, 1);
    resumeToTheEnd();
    EXPECT_EQ(blasts, 1);
}

// Dracula's running wolves end the power-up two seconds after they set off, by the clock that a pause leaves running.
TEST_F(PowerupTimingTest, DraculasWolvesEndThePowerupOnTimeEvenDuringAPause) {
    start().loginAsGuest();
    armPowerupB(*game, "ChapterDracula1");
    bool blasted = false;
    int hides = 0;
    Broadcaster::instance().observer = [&](std::string_view name, const std::string&) {
        blasted |= name.starts_with("GemManager.SPECIAL_POWERUP_DESTROY_");
        hides += name == events::InGamePowerupB::HIDE.name;
    };
    game->tap(playtest::centerOf({3, 3}));
    // Half a second after the wolves set off.
    game->waitUntil("the blast", [&] { return blasted; });
    pause();
    game->wait(1.4);
    EXPECT_EQ(hides, 0);
    game->wait(0.2);
    EXPECT_EQ(hides, 1);
    resumeToTheEnd();
    EXPECT_EQ(hides, 1);
}

class PowerupCrossingTest : public GameTest {};

// The figures of Pan and the Jungle Book set off half in view at the screen's left edge; the Cowardly Lion runs in
// from out of sight. Each is placed as it is sent over the board, and read at the end of that frame.
TEST_F(PowerupCrossingTest, FiguresSetOffFromWhereTheirBookSays) {
    struct Case {
        const char* chapter;
        double startX;
    };
    const Case cases[] = {{"ChapterPan1", 0},
                          {"ChapterPan5", 0},
                          {"ChapterJungleBook1", 0},
                          {"ChapterJungleBook3", 0},
                          {"ChapterOz4", -100}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.chapter);
        start().loginAsGuest();
        armPowerupB(*game, each.chapter);
        std::vector<std::pair<Handle<DisplayObject>, std::optional<double>>> crossing;
        {
            // What goes over the board before the mask lifts is the character's own: smoke, a poof.
            bool crossingStarted = false;
            Broadcaster::instance().observer = [&](std::string_view name, const std::string&) {
                crossingStarted |= name == events::InGamePowerupB::FADE_MASK.name;
            };
            Object watcher;
            Broadcaster::addAppListener(events::ChapterState::PUSH_OVER, &watcher, [&](DisplayObject* object) {
                if (crossingStarted)
                    crossing.emplace_back(object, std::nullopt);
            });
            game->tap(playtest::centerOf({3, 3}));
            game->waitUntil("the power-up's end", [&] {
                for (auto& [object, x] : crossing)
                    if (object && !x)
                        x = object->x;
                return !findShown<InGamePowerup>();
            });
            Broadcaster::instance().observer = nullptr;
            watcher.destroy();
        }
        ASSERT_FALSE(crossing.empty());
        ASSERT_TRUE(crossing.front().second);
        EXPECT_EQ(*crossing.front().second, each.startX);
        close();
    }
}

} // namespace
