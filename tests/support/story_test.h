#pragma once

#include "board/gem.h"
#include "core/events/broadcaster.h"
#include "engine/strings.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/garden.h"
#include "events/meter_cues.h"
#include "events/mouse_character.h"
#include "events/objective_manager.h"
#include "models/level/level_definitions.h"
#include "powerups/powerup_character.h"
#include "services/board_geometry.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

#include <optional>
#include <set>

// The first level of one of a book's chapters, with the test's own rings and goals that it cannot reach.
class StoryTest : public GameTest {
protected:
    using S = SpacePoints;
    using Cells = std::set<std::pair<int, int>>;

    struct Placed {
        int slot;
        std::string_view type;
        std::string args;
        // The level's own, if none.
        std::optional<int> score;
    };

    // What its chapter ids begin with, such as "ChapterOz".
    explicit StoryTest(std::string book) : m_book(std::move(book)) {}

    void enter(int chapter, const std::vector<Placed>& border, const std::vector<Placed>& garden = {},
               const std::string& chapterArgs = {}) {
        listener.destroy();
        start().loginAsGuest();
        m_chapterId = m_book + std::to_string(chapter);
        LevelDefinitions& file = *Game::saveManager().getLevelDefinitions(m_chapterId + "1");
        fill(file.spacePoints.borderSpace.slot, border);
        fill(file.spacePoints.gardenSpace.slot, garden);
        file.chapterLevel.chapterArgs = chapterArgs;
        for (ObjectiveItem* objective : file.chapterLevel.getObjectiveItems())
            objective->type = events::ObjectiveManager::KILL_MOUSE.name;
        game->enterLevel(m_chapterId + "1");

        collected = struck = 0;
        listener = owner.make<Actor<>>();
        listener->addAppListener(events::ObjectiveManager::PICKUP_BORDER_ITEM, [this] { ++collected; });
        listener->addAppListener(events::ObjectiveManager::PICKUP_GARDEN_ITEM, [this] { ++struck; });
    }

    void TearDown() override {
        listener.destroy();
        GameTest::TearDown();
    }

    // The walker goes on, round the ring if need be.
    void walkTo(int slot) {
        const int from = *scenery::walkerSlot();
        appBroadcast(events::BorderCharacter::ADD_TARGET_POSITION, (slot - from + 39) % 40 + 1);
        game->waitUntil("the walker to set out", [=] { return scenery::walkerSlot() != from; });
        game->waitUntil("the walker to arrive", [=] { return scenery::walkerSlot() == slot; });
        game->wait(2);
    }

    template <class E>
    void cue(const E& event, double seconds = 5) {
        appBroadcast(event);
        game->wait(seconds);
    }
    void cue(const events::MeterCue& meterCue, double seconds = 5) {
        meterCue.send();
        game->wait(seconds);
    }

    // With items of the type on slots 1 and 3, each that hears the cue answers whether it comes back: only while it is
    // collected, and the walker collects the one on slot 1.
    void expectEachCueAnswersWhoCameBack(int chapter, std::string_view type, const Event<bool()>& itsCue) {
        using Answers = std::vector<bool>;
        SCOPED_TRACE(type);
        enter(chapter, {{1, type}, {3, type}});
        EXPECT_EQ(appBroadcast(itsCue).all(), (Answers{true, true}));
        game->wait(3);
        EXPECT_EQ(appBroadcast(itsCue).all(), (Answers{false, false}));
        walkTo(2);
        EXPECT_EQ(collected, 1);
        EXPECT_EQ(appBroadcast(itsCue).all(), (Answers{true, false}));
    }

    static IGardenComponent& element(int slot) {
        return *appBroadcast(events::GardenManager::GET_GARDEN_ITEM, slot).orNull();
    }
    void shoot(int slot, double seconds = 3) {
        if (element(slot).active())
            element(slot).doAction();
        game->wait(seconds);
    }

    // Lets the chapter's power-up character act on a cell. Returns where gems have exploded until the board refills, so
    // that what the new gems match is left out.
    Cells playPowerupCharacter(int column, int line) {
        // The new gems fall in from above their cells.
        const auto refilled = [] {
            for (int i = 0; i < 7; ++i)
                for (int j = 0; j < 7; ++j)
                    if (distance(appBroadcast(events::GemManager::GET_GEM, i, j).orNull()->position(),
                                 BoardGeometry::cellCenter(i, j)) > 1)
                        return true;
            return false;
        };

        Cells blasted;
        bool counting = true;
        listener->addAppListener(events::MouseCharacter::CHECK_HIT, [&](int i, int j) {
            if (counting)
                blasted.emplace(i, j);
        });
        const Gem* gem = appBroadcast(events::GemManager::GET_GEM, column, line).orNull();
        const Handle<BasePowerupCharacter> character =
            owner.make<BasePowerupCharacter>(*gem, *findPowerupShow(m_chapterId));
        appBroadcast(events::ChapterState::PUSH_OVER, character.get());
        game->waitUntil("the character to leave and the board to refill", [&] {
            counting = counting && !refilled();
            return !character && !counting;
        });
        listener->removeAppListener(events::MouseCharacter::CHECK_HIT);
        return blasted;
    }

    // The block of so many columns and rows from the bottom left cell.
    static Cells corner(int columns, int rows) {
        Cells cells;
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                cells.emplace(column, row);
        return cells;
    }

    int collected = 0;
    int struck = 0;
    Handle<Actor<>> listener;

private:
    static void fill(std::vector<Slot>& ring, const std::vector<Placed>& things) {
        for (Slot& slot : ring)
            slot.type = SpacePoints::EMPTY;
        for (const Placed& thing : things) {
            ring[thing.slot].type = thing.type;
            ring[thing.slot].argsArray = strings::split(thing.args);
            if (thing.score)
                ring[thing.slot].score = *thing.score;
        }
    }

    std::string m_book;
    std::string m_chapterId;
};
