/*
 * Puts a drawn board into a level, runs it, and gives tests short ways to act on the board and see
 * what came of it. play() has to come first, since the other helpers look up the running board or
 * read what has been heard. Explosions are read back from the heard lines, while score payments
 * gather in a list.
 */
#pragma once

#include "board/board_drawing.h"
#include "board/gem.h"
#include "board/play/board.h"
#include "events/brick_manager.h"
#include "events/gem_manager.h"
#include "events/score_bar.h"
#include "playtest/bot/level_sight.h"
#include "support/level_test.h"

#include <sstream>

// A level with a drawn board, whose refills match nothing.
class BoardTest : public LevelTest {
protected:
    static constexpr int MOVES = 20;

    void play(const Drawing& rows, const std::function<void(ChapterLevel&)>& adjust = {}) {
        ChapterLevel& level = prepare({.moves = MOVES});
        draw(level, rows);
        // The adjustment comes after draw(), so it can override the drawn board and its odds, and
        // before enter(), so the level starts with it.
        if (adjust)
            adjust(level);
        // Listening starts before the level is entered, so a payment made during entry is recorded
        // too.
        watch();
        enter();
        appBroadcast(events::GemManager::ALLOW_CASCADE, false);
    }

    Gem& gem(Cell cell) { return playtest::runningBoard()->at(cell); }
    void tap(Cell cell) { game->tap(playtest::centerOf(cell)); }
    void swap(Cell selected, Cell touched) {
        tap(selected);
        tap(touched);
    }
    void waitForBoard() { game->waitUntil("the board", playtest::boardTakesMoves); }
    int specials(Special special) {
        return std::ranges::count(playtest::runningBoard()->table, special, &Gem::powerup);
    }

    // The cells in which a gem has exploded, as seven rows from the top. Every exploding gem asks whether a brick lies
    // under it; the question is overheard, since a second listener would make it one of several, which holds whatever
    // the brick manager says.
    std::string blasted() {
        Grid<bool> blasted;
        // The blanks on both sides keep a longer name that contains this one from matching. What
        // follows the word is read as column, then line: "3 0" marks the fourth cell of the last
        // row in the text.
        const std::string word = " " + std::string(events::BrickManager::CHECK_BRICK_LOCATION.name) + " ";
        for (const std::string& line : heardLines())
            if (const size_t at = line.find(word); at != std::string::npos) {
                Cell cell;
                std::istringstream(line.substr(at + word.size())) >> cell.column >> cell.line;
                blasted[cell] = true;
            }
        std::string text;
        for (int line = LAST_INDEX; line >= 0; --line) {
            for (int column = 0; column < BOARD_SIZE; ++column)
                text += blasted[{column, line}] ? '#' : '.';
            text += line > 0 ? " " : "";
        }
        return text;
    }

    std::vector<int> payments;

private:
    static void draw(ChapterLevel& level, const Drawing& rows) {
        level.spawnOdds = {{{"hat", 1}, {"tart", 1}, {"pepper", 1}, {"paintbrush", 1}, {"paintbucket", 1}}};
        level.gemBoard.emplace();
        for (int line = 0; line < BOARD_SIZE; ++line) {
            std::vector<std::string> cells;
            for (Cell cell : cellsThrough({0, line}, Axis::ROW)) {
                const StartCell start = drawing::cellOf(rows, cell);
                cells.push_back(std::string(GemIds::name(start.kind)) + "@" + start.powerup);
            }
            level.gemBoard->rows.push_back({LAST_INDEX - line, strings::join(cells)});
        }
    }

    void watch() {
        payments.clear();
        Broadcaster::addAppListener(events::ScoreBar::ADD_SCORE, &owner,
                                    [this](int score) { payments.push_back(score); });
    }
};
