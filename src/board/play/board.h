#pragma once

#include "board/rules/piece.h"
#include "core/component.h"

class Blasts;
class BoardFiller;
class BoardInput;
class Combinations;
class DestroyList;
class EndOfPlay;
class Gem;
class Hints;
class HyperStar;
class MatchScanner;
class PowerupPlacer;
class Reshuffle;
class Selection;
struct ChapterLevel;

// What the collaborators of GemManager share: the table of gems, the flags that steer the frame loop, and each other.
// It owns them and the gems, so plain pointers among them all are safe.
class Board : public Actor<> {
public:
    // From an explosion to the refill, and from one look at a blast's end to the next.
    static constexpr double DELAY_TO_UPDATE = 0.25;
    static constexpr double TABLE_SHAKE_TIME = 0.6;

    Board(SpriteContainer& layer, const ChapterLevel& chapterLevel);

    SpriteContainer& layer;
    const ChapterLevel& m_chapterLevel;
    // Always 49 different gems, each of which knows its cell. One that has exploded stays until the refill.
    Grid<Gem*> table;

    // The next frame looks for runs.
    bool m_tableChanged = false;
    // Once the board is still, it looks for runs and then for a possible move.
    bool m_needCheckBlock = true;
    // Set by a blast until its end, and by the level while it shoots the moves left.
    bool m_tableBusy = false;

    Selection* const selection;
    BoardFiller* const filler;
    BoardInput* const input;
    DestroyList* const destroyList;
    MatchScanner* const scanner;
    Blasts* const blasts;
    Combinations* const combinations;
    HyperStar* const hyperStar;
    Hints* const hints;
    Reshuffle* const reshuffle;
    PowerupPlacer* const placer;
    EndOfPlay* const end;

    Gem& at(Cell cell) const { return *table[cell]; }
    Layout layout() const;
    // Up to so many gems that could take a special, chosen at random; all of them in board order if that is no more.
    std::vector<Gem*> pickPlainGems(int count) const;

    bool allGemsReady() const;
    // While it answers true it also makes the search due, which is how cascades come to be found.
    bool isTableMoving();
    // No gem is waiting out the delay of its explosion.
    bool allExplodeGemProcessed() const;
    // A busy board neither looks for runs nor refills.
    bool isBusy() const;
    bool isSettled() const;

    void enableTable();
    void disableTable();
    // Every gem's touches, or those of the gems in the cells given as (column, line).
    void disableGems(const std::optional<std::vector<Point>>& cells = std::nullopt);
    void enableGems(const std::optional<std::vector<Point>>& cells = std::nullopt);

    // The player is not charged for the time that a hyper star or a dead board takes.
    void stopClock();
    void resumeClock();
    // After either of those: input returns, unless the bonus game is not ready for it, and the clock goes on.
    void handBack();

    // The layer jitters on every display frame, also while the level is paused, until the level clock has run the
    // time given.
    void startShakeTable(double seconds = TABLE_SHAKE_TIME);
    void stopShakeTable();

private:
    void toggleGems(bool on, const std::optional<std::vector<Point>>& cells);
    void shakeTable();

    Handle<DelayedCall> m_shakeStop;
};

// The level around the board.
bool inBonusGame();
bool inRoundUp();
int scoreMultiplier();
int scoreFor(std::string_view key);
void spendMove();
void pushOver(DisplayObject* effect);
