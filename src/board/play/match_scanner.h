#pragma once

#include "board/rules/runs.h"
#include "engine/lifetime/object.h"

class Board;
class Gem;
struct Firing;

// Explodes the runs on the board, pays for them, leaves the specials that they earn and counts the chain of a move.
class MatchScanner : public Object {
public:
    explicit MatchScanner(Board& board) : m_board(board) {}

    // One scan. True if there was a run.
    bool findMatches();

    // A move on a still board starts a new chain; one made during a cascade only sets the running chain back by one.
    void playerMoved(bool boardWasMoving);
    // The gem that the player moved into a run of four is the one that becomes its line crasher.
    void noteSwap(const Gem& one, const Gem& other) {
        m_gemSwap1 = &one;
        m_gemSwap2 = &other;
    }

private:
    void explodeMatch(const Run& run);
    bool holdsSpecial(const Run& run, bool (*wanted)(Special)) const;
    void explodeSpecialRun(const Run& run, const Firing& firing);
    void explodePlainRun(const Run& run, const Firing& firing);
    void listOrCross(Gem& gem);
    void countRun(const Run& run);
    void playSpecialGemSound(GemKind kind) const;

    Board& m_board;
    // Since the player's last move: the scans that found runs, and the runs.
    int m_matchLevel = 0;
    int m_matches = 0;
    // The two gems of the player's last swap.
    const Gem* m_gemSwap1 = nullptr;
    const Gem* m_gemSwap2 = nullptr;
    // The gems that this scan turns into hyper stars.
    std::vector<Gem*> m_hyperStarArray;
};
