#pragma once

#include "board/rules/possible_matches.h"
#include "engine/lifetime/handle.h"
#include "engine/lifetime/object.h"

#include <cstdint>

class Board;
class FxHint;

// Keeps one possible move in mind, and points it out once the player has been idle for a while.
class Hints : public Object {
public:
    explicit Hints(Board& board);

    // On a still board. Without any move the board is reshuffled.
    void findPossibleMatches();

    // Every frame.
    void update();
    // Also hides the hint.
    void resetHintStartTime();
    void setEnabled(bool on);
    void setTableActive(bool on) { m_tableActive = on; }

private:
    bool mayShow() const;

    Board& m_board;
    // Lives in the gem layer, which goes with the board.
    Handle<FxHint> m_hint;
    // The possible moves that the last search found. The search runs from start to end within one call, so no flag
    // marks it as running.
    std::vector<PossibleMatch> m_possibleMatches;
    // Wall-clock milliseconds.
    int64_t m_lastMatch = 0;
    bool m_hintEnabled = true;
    bool m_tableActive = false;
};
