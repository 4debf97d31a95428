/*
 * Turns the text of a step's progression event into a kind and numbers, and touches into board
 * cells and swaps. The numbers stay raw until cells() or area() reads them, since their meaning
 * depends on the kind.
 */
#include "tutorial/progression.h"

#include "engine/strings.h"
#include "services/board_geometry.h"

#include <cmath>

Progression Progression::parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Kind> KEYWORDS[] = {
        {"SWAP", SWAP}, {"SHOW", SHOW}, {"TOUCH", TOUCH}, {"GEM", GEM}, {"NEXT", NEXT}};

    const std::vector<std::string> words = strings::split(text);
    Progression progression{.keyword = words.front()};
    // A keyword that matches none leaves the kind UNKNOWN, and the keyword is kept for the error
    // message.
    for (const auto& [keyword, kind] : KEYWORDS)
        if (keyword == progression.keyword)
            progression.kind = kind;
    for (size_t i = 1; i < words.size(); ++i)
        progression.numbers.push_back(strings::toInt(words[i]));
    return progression;
}

std::vector<Cell> Progression::cells() const {
    std::vector<Cell> cells;
    // Takes the numbers in pairs, so 5,4,4,4 gives the cells {5,4} and {4,4}. An odd number at the
    // end is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        cells.push_back({numbers[i], numbers[i + 1]});
    return cells;
}

// Numbers 0 and 1 are the tablet's corner, 2 and 3 the phone's, and 4 and 5 the size for both.
// With fewer than six numbers at() throws.
Rect Progression::area() const {
    const auto number = [this](int index) -> double { return numbers.at(index); };
    const int corner = Constants::isPhone() ? 2 : 0;
    return {number(corner), number(corner + 1), number(4), number(5)};
}

bool SwapGesture::begin(Cell cell) {
    m_start = cell;
    for (const int gem : {0, 1})
        if (cell == m_cells[gem])
            return m_picked[gem] = !m_picked[gem];
    return false;
}

void SwapGesture::move(Cell cell) {
    // The start counts by itself, or a drag that follows one in the wrong direction would only let the gem go.
    for (const int gem : {0, 1})
        if ((m_picked[gem] || m_start == m_cells[gem]) && cell == m_cells[1 - gem])
            m_picked[0] = m_picked[1] = true;
}

Cell cellUnder(Point stagePoint) {
    using namespace BoardGeometry;
    // In units of one cell from the centre of cell 0,0. Adding a half before the floor rounds to
    // the nearest centre, and lines count against the stage's y: an offset of 1.6, -2.2 gives the
    // cell {2, 2}.
    const Point offset = (stagePoint - cellCenter(0, 0)) * (1.0 / TABLE_SHIFT());
    return {static_cast<int>(std::floor(offset.x + 0.5)), -static_cast<int>(std::floor(offset.y + 0.5))};
}
