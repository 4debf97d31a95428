#include "board/rules/shuffle.h"

#include "board/rules/possible_matches.h"
#include "board/rules/runs.h"
#include "engine/random.h"

#include <algorithm>
#include <utility>

namespace {

// Neither the pairing nor the deals are sure to come to an end. The pairing stops after so many turns and the board
// as it stands is judged like a dealt one; after so many deals without a move the gems are blown up instead.
constexpr int PAIRING_TURNS = 200;
constexpr int DEALS = 20;

std::vector<Cell> looseCells(const Layout& layout) {
    std::vector<Cell> cells;
    for (Cell cell : ALL_CELLS)
        if (layout[cell].isLoose())
            cells.push_back(cell);
    return cells;
}

// The table as the reshuffle rearranges it, while every gem still stands where it stood before.
class Deal {
public:
    explicit Deal(const Layout& before) : m_table(before) {
        for (Cell cell : ALL_CELLS)
            m_homes[cell] = cell;
    }

    const Layout& table() const { return m_table; }
    // Where the gem that the cell now holds stood before.
    Cell home(Cell cell) const { return m_homes[cell]; }

    // Each cell of the first list in turn takes the first cell of the second list that it can trade with; while one
    // finds none, the cells trade within the first list instead, until one of them can.
    void pair(const std::vector<Cell>& gems1, std::vector<Cell> gems2) {
        bool searchingFirst = false;
        for (int turn = 0; !gems2.empty() && turn < PAIRING_TURNS; ++turn) {
            const Cell a = gems1[turn % gems1.size()];
            if (!searchingFirst) {
                searchingFirst = true;
                const auto b = std::ranges::find_if(gems2, [&](Cell b) { return tradesWithSecond(a, b); });
                if (b != gems2.end()) {
                    shuffleSwap(a, *b);
                    gems2.erase(b);
                    searchingFirst = false;
                }
            }
            if (searchingFirst) {
                const auto b = std::ranges::find_if(gems1, [&](Cell b) { return tradesWithFirst(a, b); });
                if (b != gems1.end()) {
                    shuffleSwap(a, *b);
                    searchingFirst = false;
                }
            }
        }
    }

private:
    bool isBomb(Cell cell) const { return m_table[cell].special == Special::BOMB; }

    bool tradesWithSecond(Cell a, Cell b) const { return isBomb(a) || isBomb(b) || !tradeLinesUp(a, b); }

    // A bomb goes only to a cell off its line and column.
    bool tradesWithFirst(Cell a, Cell b) const {
        if (isBomb(a) || isBomb(b))
            return a.column != b.column && a.line != b.line;
        return !tradeLinesUp(a, b);
    }

    bool tradeLinesUp(Cell a, Cell b) const { return linesUpAtHome(a, b) || linesUpAtHome(b, a); }

    // The gem in one cell, given the kind of the gem in the other, against the table as it stands; tested at the cell
    // where it stood before, since gems learn their new cells only when they set off.
    bool linesUpAtHome(Cell cell, Cell other) const {
        Layout traded = m_table;
        std::swap(traded[cell].kind, traded[other].kind);
        const Cell home = m_homes[cell];
        traded[home].kind = traded[cell].kind;
        return checkSimpleGemMatch(traded, home);
    }

    void shuffleSwap(Cell a, Cell b) {
        std::swap(m_table[a], m_table[b]);
        std::swap(m_homes[a], m_homes[b]);
    }

    Layout m_table;
    Grid<Cell> m_homes;
};

// The rearranged table offers a move.
bool shufflePossibleMatches(const Layout& table) {
    return !possibleMatches(table).empty();
}

} // namespace

bool canReshuffle(const Layout& layout) {
    std::array<int, GemIds::COUNT> counts{};
    for (Cell cell : looseCells(layout))
        if (++counts[layout[cell].kind] == Run::SHORTEST)
            return true;
    return false;
}

std::optional<std::vector<ShuffleStep>> dealShuffle(const Layout& layout) {
    Deal deal(layout);
    for (int round = 0; round < DEALS; ++round) {
        std::vector<Cell> gems1 = looseCells(deal.table());
        std::vector<Cell> gems2 = gems1;
        randomShuffle(gems1);
        randomShuffle(gems2);
        deal.pair(gems1, std::move(gems2));
        if (!shufflePossibleMatches(deal.table()))
            continue;

        std::vector<ShuffleStep> steps;
        for (Cell cell : gems1)
            steps.push_back({deal.home(cell), cell});
        return steps;
    }
    return std::nullopt;
}
