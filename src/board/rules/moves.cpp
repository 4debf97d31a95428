#include "board/rules/moves.h"

#include "board/rules/runs.h"

#include <utility>

namespace {

struct Combination {
    Special one;
    Special other;
    SwapKind kind;
};

constexpr Combination COMBINATIONS[] = {
    {Special::LINE_CRASHER, Special::LINE_CRASHER, SwapKind::LINE_CRASHERS},
    {Special::LINE_CRASHER, Special::BOMB, SwapKind::LINE_CRASHER_AND_BOMB},
    {Special::BOMB, Special::BOMB, SwapKind::BOMBS},
    {Special::LINE_CRASHER, Special::CROSS_FIRE, SwapKind::LINE_CRASHER_AND_CROSS_FIRE},
    {Special::CROSS_FIRE, Special::CROSS_FIRE, SwapKind::CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB},
    {Special::CROSS_FIRE, Special::BOMB, SwapKind::CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB},
};

Layout swapped(Layout layout, Move move) {
    std::swap(layout[move.selected], layout[move.touched]);
    return layout;
}

} // namespace

std::optional<SwapKind> combinationOf(Special one, Special other) {
    if (one == Special::HYPER_STAR || other == Special::HYPER_STAR)
        return SwapKind::HYPER_STAR;
    for (const Combination& pair : COMBINATIONS)
        if ((pair.one == one && pair.other == other) || (pair.one == other && pair.other == one))
            return pair.kind;
    return std::nullopt;
}

bool canBePartner(const Piece& selected, const Piece& touched) {
    return !GemIds::isObstacle(touched.kind) && (!touched.locked || selected.special == Special::HYPER_STAR);
}

SwapKind checkSwap(const Layout& layout, Move move) {
    const Piece& selected = layout[move.selected];
    const Piece& touched = layout[move.touched];
    if (!selected.isLoose() || !canBePartner(selected, touched))
        return SwapKind::REFUSED;
    if (const auto combination = combinationOf(selected.special, touched.special))
        return *combination;
    if (selected.special == Special::BOMB || touched.special == Special::BOMB)
        return SwapKind::SETS_OFF_BOMB;

    const Layout after = swapped(layout, move);
    const bool makesRun = checkSimpleGemMatch(after, move.selected) || checkSimpleGemMatch(after, move.touched);
    return makesRun ? SwapKind::MAKES_RUN : SwapKind::REFUSED;
}

std::vector<Move> findPossibleMoves(const Layout& layout) {
    std::vector<Move> moves;
    for (Cell cell : ALL_CELLS) {
        for (Cell neighbour : {cell + TO_RIGHT, cell + ABOVE}) {
            if (!neighbour.onBoard())
                continue;
            // Which of the two is selected matters only where the other is chained.
            const Move move = layout[cell].locked ? Move{neighbour, cell} : Move{cell, neighbour};
            if (checkSwap(layout, move) != SwapKind::REFUSED)
                moves.push_back(move);
        }
    }
    return moves;
}
