#include "board/rules/first_board.h"

namespace {

// The cells beside it that are already dealt: a level's board is dealt from the right, a random one from the left.
std::vector<GemKind> kindsCompletingRun(const Grid<StartCell>& cells, Cell cell, Cell dealtSide) {
    std::vector<GemKind> kinds;
    for (Cell side : {BELOW, dealtSide}) {
        if (!(cell + side * 2).onBoard())
            continue;
        const GemKind near = GemIds::checkKind(cells[cell + side].kind);
        if (near == GemIds::checkKind(cells[cell + side * 2].kind))
            kinds.push_back(near);
    }
    return kinds;
}

// The kind of a random cell of the level's board.
GemKind generateFromChapterDataGetRandomType(const Grid<StartCell>& cells, Cell cell, const PickList& picks) {
    return picks.draw(kindsCompletingRun(cells, cell, TO_RIGHT));
}

Grid<StartCell> generateFromChapterData(const GemBoard& board, const PickList& picks) {
    Grid<StartCell> cells;
    for (int line = 0; line < BOARD_SIZE; ++line) {
        for (int column = LAST_INDEX; column >= 0; --column) {
            StartCell& cell = cells[{column, line}];
            cell = board.cell(column, line);
            if (cell.kind == GemIds::RANDOM)
                cell.kind = generateFromChapterDataGetRandomType(cells, {column, line}, picks);
        }
    }
    return cells;
}

} // namespace

Grid<StartCell> generateFirstTable(const std::optional<GemBoard>& board, const PickList& picks) {
    if (board)
        return generateFromChapterData(*board, picks);
    Grid<StartCell> cells;
    for (Cell cell : ALL_CELLS)
        cells[cell].kind = picks.draw(kindsCompletingRun(cells, cell, TO_LEFT));
    return cells;
}

Grid<StartCell> generateTutorialTable(const std::vector<std::vector<std::string>>& gemTable) {
    Grid<StartCell> cells;
    for (Cell cell : ALL_CELLS) {
        const bool given = cell.column < std::ssize(gemTable) && cell.line < std::ssize(gemTable[cell.column]);
        cells[cell].kind = given ? GemIds::getGemId(gemTable[cell.column][cell.line]) : GemIds::BLUE;
    }
    return cells;
}
