#pragma once

#include "board/rules/piece.h"

#include <optional>
#include <vector>

// The player's move: the selected gem onto the neighbour that was touched.
struct Move {
    Cell selected;
    Cell touched;

    bool operator==(const Move&) const = default;
};

// What comes of a move.
enum class SwapKind {
    REFUSED,
    MAKES_RUN,
    // A bomb may go anywhere, and goes off on its way.
    SETS_OFF_BOMB,
    HYPER_STAR,
    LINE_CRASHERS,
    LINE_CRASHER_AND_BOMB,
    BOMBS,
    LINE_CRASHER_AND_CROSS_FIRE,
    CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB,
};

// Two specials that fire together instead of changing places; none for any other pair.
std::optional<SwapKind> combinationOf(Special one, Special other);

// A chained gem takes part only as the partner of a selected hyper star.
bool canBePartner(const Piece& selected, const Piece& touched);
SwapKind checkSwap(const Layout& layout, Move move);

// Every pair of neighbours that can be swapped, once.
std::vector<Move> findPossibleMoves(const Layout& layout);
