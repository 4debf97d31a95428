/*
 * Plays a move out on a copy of the board and counts what comes of it, cascades included. The swap
 * and the runs only mark cells as hit, and fired specials spread the marks. Collapsing then
 * removes the marked pieces, lets the others fall, and the search for runs begins again until a
 * pass marks nothing. Gems that would drop in from above are unknown, so their cells stay empty
 * and the totals rest on the pieces already in view.
 */
#include "playtest/bot/forecast.h"

#include "board/rules/blast_shapes.h"
#include "board/rules/refill.h"
#include "board/rules/runs.h"

#include <utility>

namespace playtest {
namespace {

constexpr int BOMBS_FROM_HYPER_STAR = 5;

// Good for one play(): the board, the marks and the totals are all used up by it.
class Rehearsal {
public:
    Rehearsal(const BoardView& view, Move move) : m_view(view), m_move(move) {}

    Forecast play() {
        makeMove();
        do {
            for (const Run& run : findRuns(m_view.layout))
                clearRun(run);
        } while (collapse());
        return m_forecast;
    }

private:
    Piece& at(Cell cell) { return m_view.layout[cell]; }

    void makeMove() {
        const SwapKind kind = checkSwap(m_view.layout, m_move);
        if (kind == SwapKind::HYPER_STAR)
            return fireHyperStar();
        if (kind != SwapKind::MAKES_RUN && kind != SwapKind::SETS_OFF_BOMB)
            return fireCombination(kind);

        // Pips travel with their gem, while bricks belong to the cell and stay. A bomb that lay in
        // `selected` is in `touched` from here on, which is why the check below looks there first.
        std::swap(at(m_move.selected), at(m_move.touched));
        std::swap(m_view.pips[m_move.selected], m_view.pips[m_move.touched]);
        if (kind == SwapKind::SETS_OFF_BOMB)
            hit(at(m_move.touched).special == Special::BOMB ? m_move.touched : m_move.selected, Axis::ROW);
    }

    void fireCombination(SwapKind kind) {
        const Cell centre = combinationCentre(m_view.layout, m_move, kind);
        if (kind == SwapKind::BOMBS)
            for (Cell cell : squareAround(centre, BIG_BOMB_SIZE))
                hit(cell, Axis::ROW);
        else
            m_hit[centre] = true;
        for (const Sweep& one : combinationSweeps(centre, m_move, kind))
            sweep(one.origin, one.axis);
    }

    void fireHyperStar() {
        const bool selectedIsStar = at(m_move.selected).special == Special::HYPER_STAR;
        const Cell partnerCell = selectedIsStar ? m_move.touched : m_move.selected;
        const Piece partner = at(partnerCell);
        ++count(m_forecast.specialsFired, Special::HYPER_STAR);
        hit(partnerCell, Axis::ROW);
        // Marked directly, because hit() passes over a hyper star and would leave it on the board.
        m_hit[m_move.selected] = m_hit[m_move.touched] = true;
        if (partner.special == Special::BOMB) {
            // These bombs are only counted, never placed or set off; the partner bomb has already
            // gone off in hit().
            count(m_forecast.specialsMade, Special::BOMB) += BOMBS_FROM_HYPER_STAR;
            return;
        }
        for (Cell cell : ALL_CELLS) {
            if (partner.special == Special::HYPER_STAR) {
                hit(cell, Axis::ROW);
            } else if (at(cell).kind == partner.kind) {
                // Must come before the hit, which fires whatever special the cell holds by then.
                if (partner.special != Special::NONE)
                    at(cell).special = partner.special;
                // Half of the line crashers will go each way.
                hit(cell, cell.column % 2 == 0 ? Axis::ROW : Axis::COLUMN);
            }
        }
    }

    void clearRun(const Run& run) {
        ++m_forecast.runs[run.length];
        bool plain = true;
        bool sweeps = false;
        for (int i = 0; i < run.length; ++i) {
            const Special special = at(run.cell(i)).special;
            plain &= special == Special::NONE;
            sweeps |= special == Special::LINE_CRASHER || special == Special::CROSS_FIRE;
        }
        // A sweeping special shoots along the run's line itself, so shooting here as well would
        // count the same targets twice.
        if (!sweeps)
            shoot(run.start, run.axis);

        for (int i = 0; i < run.length; ++i) {
            // A cell hit before its own run reaches it is where two runs cross, or where a blast
            // has passed. Only plain runs qualify: a line crasher would mark the later cells of
            // its own run.
            if (plain && m_hit[run.cell(i)])
                m_made[run.cell(i)] = Special::CROSS_FIRE;
            hit(run.cell(i), run.axis);
        }
        if (run.length >= Run::FOR_HYPER_STAR)
            m_made[run.cell(2)] = Special::HYPER_STAR;
        else if (run.length == Run::FOR_LINE_CRASHER)
            m_made[movedCellIn(run)] = Special::LINE_CRASHER;
    }

    Cell movedCellIn(const Run& run) const {
        for (Cell cell : {m_move.touched, m_move.selected})
            if (run.contains(cell))
                return cell;
        return run.middle();
    }

    // A line crasher in the cell sweeps along `axis`.
    void hit(Cell cell, Axis axis) {
        // Marking before firing lets each cell fire once per pass, which ends the recursion when
        // two specials hit each other.
        if (at(cell).kind == GemIds::HYPERSTAR || std::exchange(m_hit[cell], true))
            return;
        // Rocks and walls beside the hit are marked without hit(), so the damage goes no further
        // than one step.
        for (Cell side : FOUR_SIDES)
            if (const Cell next = cell + side; next.onBoard())
                m_hit[next] |= at(next).kind == GemIds::ROCK || at(next).kind == GemIds::WALL;

        const Special special = at(cell).special;
        ++count(m_forecast.specialsFired, special);
        if (special == Special::LINE_CRASHER || special == Special::CROSS_FIRE)
            sweep(cell, axis);
        if (special == Special::CROSS_FIRE)
            sweep(cell, across(axis));
        if (special == Special::BOMB)
            blastSquare(cell);
    }

    void sweep(Cell origin, Axis axis) {
        shoot(origin, axis);
        // A line crasher caught in a sweep fires at right angles to it: a row sweep that meets one
        // in column 4 goes on to sweep column 4.
        for (Cell cell : cellsThrough(origin, axis))
            hit(cell, across(axis));
    }

    void blastSquare(Cell centre) {
        for (Cell cell : squareAround(centre, BOMB_SIZE)) {
            hit(cell, Axis::ROW);
            // The diagonal meets each row and column once: a full square of 3 by 3 gives three
            // shots each way, not nine.
            if (cell.column - centre.column == cell.line - centre.line) {
                shoot(cell, Axis::ROW);
                shoot(cell, Axis::COLUMN);
            }
        }
    }

    void shoot(Cell cell, Axis axis) {
        m_forecast.gardenHits += axis == Axis::ROW ? m_view.rowTargets[cell.line] : m_view.columnTargets[cell.column];
    }

    // Removes what was hit and lets the rest fall. False if nothing was hit.
    bool collapse() {
        if (m_hit == Grid<bool>{})
            return false;
        for (Cell cell : ALL_CELLS)
            if (m_hit[cell])
                remove(cell);
        m_hit = {};
        m_made = {};

        // Pieces are read from this copy, as the layout is overwritten cell by cell.
        const BoardView before = m_view;
        const Grid<Arrival> arrivals = planRefill(before.layout, [](auto) { return GemIds::EMPTY; });
        for (Cell cell : ALL_CELLS) {
            const std::optional<Cell>& from = arrivals[cell].from;
            at(cell) = from ? before.layout[*from] : Piece{};
            m_view.pips[cell] = from ? before.pips[*from] : 0;
        }
        return true;
    }

    void remove(Cell cell) {
        Piece& piece = at(cell);
        // A rock shields its brick: the first hit takes the rock, and a later one the brick.
        if (piece.kind != GemIds::ROCK)
            m_forecast.bricks += std::exchange(m_view.bricks[cell], false);
        if (piece.kind == GemIds::BLOCK || piece.kind == GemIds::HOLE || piece.kind == GemIds::EMPTY)
            return;
        // The new special replaces the gem, which then counts neither as collected nor for its
        // pips.
        if (const Special special = m_made[cell]; special != Special::NONE) {
            ++count(m_forecast.specialsMade, special);
            piece.special = special;
            piece.kind = special == Special::HYPER_STAR ? GemIds::HYPERSTAR : piece.kind;
            return;
        }
        ++m_forecast.gems[piece.kind];
        m_forecast.pips += m_view.pips[cell];
        piece = {};
    }

    static int& count(std::array<int, Forecast::SPECIAL_COUNT>& counts, Special special) {
        return counts[static_cast<size_t>(special)];
    }

    BoardView m_view;
    Move m_move;
    Grid<bool> m_hit;
    Grid<Special> m_made;
    Forecast m_forecast;
};

} // namespace

Forecast forecast(const BoardView& view, Move move) {
    return Rehearsal(view, move).play();
}

} // namespace playtest
