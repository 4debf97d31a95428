#pragma once

#include "core/events/broadcaster.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/objective_manager.h"
#include "level/chapter_state.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

#include <algorithm>

// A level of the whole game whose rules the test sets. It has no story characters, and its objectives count mice, of
// which there are none, so only the test makes progress.
class LevelTest : public GameTest {
protected:
    static constexpr const char* CHAPTER = "ChapterWonderland1";
    static constexpr int MICE_TO_WIN = 3;

    struct Rules {
        int moves = 20;
        int time = 0;
        int level = 3;
    };

    // Starts the game and changes the level's file, without entering it.
    ChapterLevel& prepare(const Rules& rules) {
        start().loginAsGuest();
        levelId = CHAPTER + std::to_string(rules.level);
        registerChapter<ChapterState>({.id = CHAPTER});
        LevelDefinitions& file = *Game::saveManager().getLevelDefinitions(levelId);
        for (Slot& slot : file.spacePoints.borderSpace.slot)
            slot.type = SpacePoints::EMPTY;

        ChapterLevel& level = file.chapterLevel;
        level.moves = rules.moves;
        level.time = rules.time;
        level.tutorialTrigger.clear();
        int target = MICE_TO_WIN;
        for (ObjectiveItem* objective : level.getObjectiveItems()) {
            objective->type = events::ObjectiveManager::KILL_MOUSE.name;
            objective->value = std::exchange(target, target * 2);
        }
        return level;
    }

    void enter() {
        game->enterLevel(levelId);
        game->recordEvents();
        m_heard.clear();
    }
    void play(const Rules& rules) {
        prepare(rules);
        enter();
    }

    static void catchMice(int count) {
        for (int i = 0; i < count; ++i)
            appBroadcast(events::ObjectiveManager::KILL_MOUSE);
    }
    static int remaining() { return appBroadcast(events::BaseCounter::GET_REMAING_TIME_OR_MOVES).valueOr(-1); }
    static bool paused() { return static_cast<bool>(appBroadcast(events::ChapterState::IS_PAUSED)); }
    static SaveProgress& progress() { return *Game::saveManager().saveProgress(); }
    SaveChapter& record() { return *Game::saveManager().getSaveChapter(levelId); }

    // How often the event was sent since the level was entered.
    template <class E>
    int heard(const E& event) {
        const std::string word = " " + std::string(event.name) + " ";
        return static_cast<int>(std::ranges::count_if(
            heardLines(), [&](const auto& line) { return line.find(word) != std::string::npos; }));
    }
    // The events sent since the level was entered, a line each: seconds, name, arguments and a space.
    const std::vector<std::string>& heardLines() {
        for (const std::string& line : game->takeEvents())
            m_heard.push_back(line + " ");
        return m_heard;
    }
    void waitForSummary() {
        game->waitUntil("the summary", [&] { return heard(events::ChapterState::SHOW_SUMMARY) > 0; });
    }

    // Ends the run without a chance to save, and gives the next one time to charge for an interrupted level.
    void crashAndRestart() {
        start().loginAsGuest();
        game->wait(2);
    }

    std::string levelId;

private:
    std::vector<std::string> m_heard;
};
