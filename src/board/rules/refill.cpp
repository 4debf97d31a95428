#include "board/rules/refill.h"

#include <algorithm>
#include <utility>

namespace {

// Works a refill out on tokens. Holes sink like gems meanwhile, and are put back at the end.
class RefillPlanner {
public:
    RefillPlanner(const Layout& layout, const KindSource& drawKind) : m_layout(layout), m_drawKind(drawKind) {
        for (Cell cell : ALL_CELLS)
            if (layout[cell].kind != GemIds::EMPTY)
                m_tokens[cell] = Token{layout[cell], {.from = cell}};
    }

    Grid<Arrival> plan() {
        processBlockAndWalls();
        // The slides of one pass can open a way that it has already passed. The placeholders of the first pass are
        // made all the same.
        if (const auto gaps = std::ranges::count_if(m_tokens, [](const auto& token) { return !token; }); gaps > 0) {
            m_made += static_cast<int>(gaps);
            processBlockAndWalls();
        }
        Grid<Arrival> arrivals = processHoles();
        for (int line = 0; line < BOARD_SIZE; ++line)
            for (int column = 0; column < BOARD_SIZE; ++column)
                if (Arrival& arrival = arrivals[{column, line}]; !arrival.from && arrival.made < 0)
                    arrival.made = m_made++;
        return arrivals;
    }

private:
    struct Token {
        Piece piece;
        Arrival arrival;
    };

    bool isFree(Cell cell) const { return cell.onBoard() && !m_tokens[cell]; }
    bool holdsStopper(Cell cell) const { return m_tokens[cell] && m_tokens[cell]->piece.stopsFall(); }
    bool holdsFaller(Cell cell) const { return m_tokens[cell] && !m_tokens[cell]->piece.stopsFall(); }
    bool holdsHole(Cell cell) const { return m_tokens[cell] && m_tokens[cell]->piece.kind == GemIds::HOLE; }
    void move(Cell from, Cell to) { m_tokens[to] = std::exchange(m_tokens[from], std::nullopt); }

    // One pass: the gems fall, slide past what stops them, and new ones come in at the top.
    void processBlockAndWalls() {
        for (int column = 0; column < BOARD_SIZE; ++column)
            closeOpenPart(column);
        spawnAtTop();
        slideAll();
        spawnAtTop();
    }

    // Closes the gaps above the column's highest stopper.
    void closeOpenPart(int column) {
        Cell floor{column, LAST_INDEX};
        while (floor.line >= 0 && !holdsStopper(floor))
            --floor.line;
        Cell target = floor + ABOVE;
        for (Cell cell = target; cell.onBoard(); ++cell.line) {
            if (m_tokens[cell]) {
                move(cell, target);
                ++target.line;
            }
        }
    }

    void spawnAtTop() {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            Cell cell{column, BOARD_SIZE};
            while (isFree(cell + BELOW))
                --cell.line;
            for (; cell.onBoard(); ++cell.line)
                spawn(cell);
        }
    }

    void spawn(Cell cell) {
        std::vector<GemKind> neighbours;
        for (Cell neighbour : {cell + BELOW, cell + TO_RIGHT, cell + TO_LEFT})
            if (neighbour.onBoard() && m_tokens[neighbour])
                neighbours.push_back(m_tokens[neighbour]->piece.kind);
        const GemKind kind = m_drawKind(neighbours);
        m_tokens[cell] = Token{{GemIds::checkKind(kind)}, {.newKind = kind, .made = m_made++}};
    }

    void slideAll() {
        for (Cell cell{0, 1}; cell.line < BOARD_SIZE;) {
            const std::optional<Cell> target = slideTarget(cell);
            if (target)
                slide(cell, *target);
            // A gem that has moved may be able to go on.
            if (target && target->line > 0)
                cell = {std::max(target->column, 1), target->line};
            else
                cell = cell.column < LAST_INDEX ? cell + TO_RIGHT : Cell{0, cell.line + 1};
        }
    }

    std::optional<Cell> slideTarget(Cell cell) const {
        if (!holdsFaller(cell))
            return std::nullopt;
        if (isFree(cell + BELOW))
            return cell + BELOW;
        if (holdsHole(cell))
            return std::nullopt;
        for (Cell beside : {cell + TO_LEFT, cell + TO_RIGHT})
            if (isFree(beside + BELOW))
                return holdsFaller(beside) ? std::nullopt : std::optional(beside + BELOW);
        return std::nullopt;
    }

    void slide(Cell from, Cell to) {
        if (to.column != from.column)
            m_tokens[from]->arrival.sideSteps.push_back({to.column - from.column, from.line + 1});
        move(from, to);

        Cell gap = from;
        for (; gap.line < LAST_INDEX && !holdsStopper(gap + ABOVE); ++gap.line)
            move(gap + ABOVE, gap);
        if (gap.line == LAST_INDEX)
            spawn(gap);
    }

    // Holes go back where they were; a board without holes loses nothing by the step.
    Grid<Arrival> processHoles() {
        Grid<Arrival> arrivals;
        for (int column = 0; column < BOARD_SIZE; ++column) {
            Cell source{column, 0};
            for (Cell cell : cellsThrough(source, Axis::COLUMN)) {
                if (m_layout[cell].kind == GemIds::HOLE) {
                    arrivals[cell].from = cell;
                    continue;
                }
                while (holdsHole(source) && m_tokens[source]->arrival.from)
                    ++source.line;
                if (m_tokens[source])
                    arrivals[cell] = std::move(m_tokens[source]->arrival);
                ++source.line;
            }
        }
        return arrivals;
    }

    const Layout& m_layout;
    const KindSource& m_drawKind;
    Grid<std::optional<Token>> m_tokens;
    int m_made = 0;
};

} // namespace

Grid<Arrival> planRefill(const Layout& layout, const KindSource& drawKind) {
    return RefillPlanner(layout, drawKind).plan();
}
