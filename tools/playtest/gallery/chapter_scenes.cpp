/*
 * Sets up the scenes that are pictured for every chapter: its page, story, play, power-up and
 * bonus game. Each scene function drives the game through the studio to the state it wants and
 * snaps pictures on the way, sending events directly where touch alone would take too long or
 * depend on luck. chapterScenes pairs the functions with the chapters and returns them as named
 * scenes, to be run later and each with a start of its own.
 */
#include "events/bonus.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/hud.h"
#include "hud/storyboard/storyboard.h"
#include "hud/top/powerup_button.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "models/powerups.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/gallery/scene.h"
#include "playtest/sight.h"
#include "playtest/summaries.h"
#include "powerups/powerup_character.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "ui/text/continue_prompt.h"

#include <algorithm>
#include <fmt/core.h>

namespace playtest {
namespace {

using books::Chapter;

constexpr int MOVES_BEFORE_PICTURE = 3;
constexpr int HITS_BEFORE_PICTURE = 6;
constexpr double BOOK_OPENING_TIME = 7;
// The middle of the top row, where a walker comes closest to the score.
constexpr int TOP_SLOT = 15;
constexpr int BORDER_SLOTS = 40;
// The character rises from its book first.
constexpr double POWERUP_ENTRANCE_TIME = 2.2;
constexpr double POWERUP_PICTURE_INTERVAL = 1.1;
constexpr int MOST_POWERUP_PICTURES = 4;

int levelCount(Chapter chapter) {
    return Game::saveManager().getChapterItem(chapter.id())->levels;
}

std::string lastLevel(Chapter chapter) {
    return books::levelId(chapter.id(), levelCount(chapter));
}

// The one with the most things on its rings, short of the boss's.
std::string busiestLevel(Chapter chapter) {
    // Starting from -1 lets a level with empty rings win over none at all. Pairs compare by count
    // first, so between two levels with 12 things each, the id that sorts later is taken. The
    // result is empty if no level has definitions.
    std::pair<long, std::string> best{-1, ""};
    for (int level = 1; level < levelCount(chapter); ++level) {
        const std::string id = books::levelId(chapter.id(), level);
        if (const LevelDefinitions* file = Game::saveManager().getLevelDefinitions(id)) {
            const auto taken = [](const SlotRing& ring) {
                return std::ranges::count_if(ring.slot, [](const Slot& slot) { return !slot.type.empty(); });
            };
            best = std::max(best, {taken(file->spacePoints.borderSpace) + taken(file->spacePoints.gardenSpace), id});
        }
    }
    return best.second;
}

void page(Studio& studio, Chapter chapter) {
    // These go to levels 1, 2 and 3 in turn, so each chapter needs a save record for its first
    // three levels. They are set before the book is entered, for the map to show them.
    const int states[] = {LevelRecordState::FINISHED_3, LevelRecordState::FINISHED_1, LevelRecordState::OPEN};
    for (int level = 0; const int state : states)
        Game::saveManager().getSaveChapter(books::levelId(chapter.id(), ++level))->setStateNoSave(state);
    studio.enterBook(chapter.id());
    studio.snap("map", BOOK_OPENING_TIME);
}

void watchStoryboard(Studio& studio, std::string_view caption) {
    studio.waitUntil("the storyboard", [] { return findShown<IStoryboard>() != nullptr; });
    // The loading screen's own prompt has gone by then.
    studio.wait(2);
    studio.waitForText(continuePrompt());
    studio.snap(caption, 1);
}

void story(Studio& studio, Chapter chapter) {
    studio.openLevel(books::levelId(chapter.id(), 1));
    studio.waitForText(continuePrompt());
    studio.snap("loading", 1);
    watchStoryboard(studio, "intro");

    // Only the last chapter of a book has its final storyboard pictured, which comes once the
    // summary of its last level is left.
    if (chapter.number == books::CHAPTERS_PER_BOOK) {
        studio.enterLevel(lastLevel(chapter));
        studio.winLevel();
        leaveSummary(studio);
        watchStoryboard(studio, "final");
    }
}

void play(Studio& studio, Chapter chapter) {
    Bot bot(studio);
    studio.enterLevel(busiestLevel(chapter));
    studio.snap("start", 1);
    for (int move = 0; move < MOVES_BEFORE_PICTURE; ++move)
        bot.move();
    // The moves may already have ended the level, and its board would then never take another. The
    // summary ends the wait in that case.
    studio.waitUntil("the board to rest", [&] { return boardTakesMoves() || bot.summaries() > 0; });
    studio.snap("later", 1);

    // Walked on without the board, so that the picture shows the walker under the top of the screen.
    const auto slot = [] { return appBroadcast(events::BorderCharacter::GET_CURRENT_POSITION).value(); };
    // Without a position there is no walker to show, and the picture is left out.
    if (const std::optional<int> from = slot()) {
        // The distance ahead on a ring of 40 slots. From slot 10 it is 5; from slot 30 it is 25,
        // past the end of the ring and on to 15. Adding the 40 keeps the sum from going negative
        // before the remainder is taken.
        appBroadcast(events::BorderCharacter::ADD_TARGET_POSITION, (TOP_SLOT - *from + BORDER_SLOTS) % BORDER_SLOTS);
        appBroadcast(events::BorderCharacter::SET_FREE);
        studio.waitUntil("the walker on the top row", [&] { return slot() == TOP_SLOT || bot.summaries() > 0; });
        studio.snap("top", 1);
    }
}

void powerup(Studio& studio, Chapter chapter) {
    studio.enterLevel(busiestLevel(chapter));
    // Stocked before the button is tapped, and followed by the event that has the hud take up the
    // new quantity.
    Game::saveManager().saveProgress()->powerups.setPowerupQuantity(Powerups::POWERUP_IG_B, 2);
    appBroadcast(events::Hud::UPDATE_POWERUPS);
    studio.wait(1);
    studio.tap(findShown([](const DisplayObject& object) {
                   const auto* button = dynamic_cast<const PowerupButton*>(&object);
                   return button && button->powerupId() == Powerups::POWERUP_IG_B;
               })->localToGlobal({}));
    studio.snap("prompt", 1.5);

    // From the middle outwards, since a hole or an obstacle takes no power-up.
    for (int cell = 24; !findShown<BasePowerupCharacter>(); ++cell) {
        if (cell == 49)
            throw Failure("no gem takes the power-up");
        studio.tap(centerOf({cell % 7, cell / 7}));
        // Gives the character time to appear. Without it the loop would go on to tap the next cell
        // although this one was accepted.
        studio.wait(1);
    }
    // A handle, since the character goes away by itself while the pictures are taken, and both the
    // loop and the last wait test whether it is still there.
    const Handle<BasePowerupCharacter> character = findShown<BasePowerupCharacter>();
    studio.snap("book", POWERUP_ENTRANCE_TIME);
    studio.wait(2 * POWERUP_PICTURE_INTERVAL);
    // Stops early if the character leaves before the fourth picture.
    for (int picture = 1; character && picture <= MOST_POWERUP_PICTURES; ++picture) {
        studio.snap(std::to_string(picture));
        studio.wait(POWERUP_PICTURE_INTERVAL);
    }
    studio.waitUntil("the character to leave", [&] { return !character; });
}

void bonus(Studio& studio, Chapter chapter) {
    // Reports matches at the middle cell without any being made on the board, so the course of the
    // game does not hang on the gems that fell.
    const auto hit = [&](int times) {
        const Point gem = centerOf({3, 3});
        for (int i = 0; i < times; ++i)
            appBroadcast(events::Bonus::BONUS_MATCH, gem.x, gem.y);
    };
    studio.enterLevel(lastLevel(chapter));
    appBroadcast(events::ChapterState::ACTIVE_SCRUMBLE);
    studio.snap("intro", 6);
    // The hits must wait for this, as the intro is still running before it.
    studio.waitUntil("the bonus game", [] { return static_cast<bool>(appBroadcast(events::Bonus::CHECK_READY)); });
    hit(HITS_BEFORE_PICTURE);
    studio.snap("play", 3);
    // As many hits again as the character has health, on top of the earlier ones, so the total is
    // enough however those were counted.
    hit(Game::saveManager().getLevelDefinitions(lastLevel(chapter))->bonusConfig->characterConfig.health);
    studio.snap("won", 3);
}

// A row added here gives every chapter one more scene, named after the chapter and the row.
constexpr std::pair<const char*, void (*)(Studio&, Chapter)> SCENES[] = {
    {"page", page}, {"story", story}, {"play", play}, {"powerup", powerup}, {"bonus", bonus}};

} // namespace

std::vector<Scene> chapterScenes() {
    std::vector<Scene> scenes;
    // Each scene keeps its own copy of the chapter and the function, because it runs after these
    // loops have moved on. The chapter only points to its book, so the books must outlive the
    // scenes.
    for (const books::Book& book : books::all())
        for (Chapter chapter{&book, 1}; chapter.number <= books::CHAPTERS_PER_BOOK; ++chapter.number)
            for (const auto& [name, scene] : SCENES)
                scenes.push_back({fmt::format("{}-{}", chapter.id(), name), [chapter, scene = scene](Studio& studio) {
                                      studio.startAsGuest();
                                      scene(studio, chapter);
                                  }});
    return scenes;
}

} // namespace playtest
