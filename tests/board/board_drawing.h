#pragma once

#include "board/rules/piece.h"
#include "engine/strings.h"
#include "models/powerups.h"

#include <map>
#include <ostream>

// A board as a test draws it: rows from the top, of cells between blanks. Rows left out at the top are all ".".
//
//     b g p r   colours          1 3   dice              k   key             *   hyper star     o   bomb
//     W O X _   wall, rock, block, hole                  ?   a gap           .   a gem that matches nothing
//
// After the letter, "-" adds a line crasher, "+" a cross fire, "x" a multiplier and "t" an hourglass.
using Drawing = std::vector<std::string>;

namespace drawing {

inline std::string cellText(const Drawing& rows, Cell cell) {
    if (cell.line >= std::ssize(rows))
        return ".";
    std::vector<std::string> cells = strings::split(rows[rows.size() - 1 - cell.line], ' ');
    std::erase(cells, "");
    return cell.column < std::ssize(cells) ? cells[cell.column] : ".";
}

inline StartCell cellOf(const Drawing& rows, Cell cell) {
    using namespace GemIds;
    static const std::map<char, GemKind> KINDS{{'b', BLUE},   {'g', GREEN},  {'p', PURPLE}, {'r', RED},
                                               {'1', DICE_1}, {'3', DICE_3}, {'k', KEY},    {'W', WALL},
                                               {'O', ROCK},   {'X', BLOCK},  {'_', HOLE},   {'?', EMPTY}};
    static const std::map<char, const char*> SPECIALS{
        {'*', Powerups::POWERUP_HYPER},     {'o', Powerups::POWERUP_BOMB},       {'-', Powerups::POWERUP_LINECRASHER},
        {'+', Powerups::POWERUP_CROSSFIRE}, {'x', Powerups::POWERUP_MULTIPLIER}, {'t', Powerups::POWERUP_TIME}};
    // Like ones lie a knight's move apart, so no swap lines them up.
    static constexpr GemKind FILLERS[] = {COG, SMOKE, SIGN, CAKE, FORK};

    const std::string text = cellText(rows, cell);
    return {.kind = KINDS.contains(text[0]) ? KINDS.at(text[0]) : FILLERS[(cell.column + 2 * cell.line) % 5],
            .powerup = SPECIALS.contains(text.back()) ? SPECIALS.at(text.back()) : ""};
}

inline Layout layoutOf(const Drawing& rows) {
    Layout layout;
    for (Cell cell : ALL_CELLS) {
        const StartCell start = cellOf(rows, cell);
        Piece& piece = layout[cell] = {GemIds::checkKind(start.kind), specialNamed(start.powerup)};
        if (piece.special == Special::HYPER_STAR || piece.special == Special::BOMB)
            piece.kind = piece.special == Special::BOMB ? GemIds::POWERUP_BOMB : GemIds::HYPERSTAR;
    }
    return layout;
}

} // namespace drawing

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << cell.column << ',' << cell.line;
}
