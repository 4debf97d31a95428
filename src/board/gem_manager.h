#pragma once

#include "core/component.h"

class Board;
class Gem;
struct ChapterLevel;

// The board of one level, as the rest of the game sees it: it answers events::GemManager, runs the frame loop and takes
// the level's orders. The work is done by the collaborators in board/play.
class GemManager : public Manager {
public:
    // Builds the first board above the stage. The level outlives the manager.
    GemManager(SpriteContainer* container, const ChapterLevel& chapterLevel);

    void callFirstGemsToPosition();

    // The gem of a cell of the board; null off the board. Whether a cell lies on the board is Cell::onBoard, so the
    // board has no bounds test of its own.
    Gem* getGem(int column, int line) const;

    bool allGemsReady() const;
    bool isTableMoving();
    // A blast, a hyper star or a reshuffle is under way.
    bool isBusy() const;
    // Nothing more will come of the moves made so far: no gem moves, the board is not busy and no run waits.
    bool isSettled() const;
    void unselectGem();

    // For the end of a level. The last hurrah fires the specials left on the board, one at a time, and then sends
    // TRIGGER_GAME_FINISH; callLastHurrah first lets the board settle for a second.
    bool tableContainsPowerups() const;
    void playLastHurrah();
    void callLastHurrah();
    // Up to so many plain gems.
    std::vector<Gem*> pickRandomGems(int count);
    // A busy board neither looks for runs nor refills.
    void setTableBusy(bool tableBusy);
    void startShakeTable(double seconds);
    void makeGemsGoAway();

private:
    void listenForPlay();
    void listenForTutorials();
    void showSelectedMarkTutorial(Gem* gem);
    void listenForPowerups();
    void startGame();
    void update();
    void depthOrder();
    void scanOrSearch();

    Board* m_board;
    // Frames without a run, counted towards the next search for a possible move.
    int delayCheckPossibleMatches = 0;
};
