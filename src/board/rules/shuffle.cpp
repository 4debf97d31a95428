#include "board/rules/shuffle.h"

#include "board/rules/moves.h"
#include "board/rules/runs.h"
#include "engine/random.h"

namespace {

// With as few as four kinds, one deal in fifty is still free of runs.
constexpr int DEALS_TRIED = 500;

bool holdsThreeAlike(const Layout& layout, const std::vector<Cell>& cells) {
    std::array<int, GemIds::COUNT> counts{};
    for (Cell cell : cells)
        if (++counts[layout[cell].kind] == Run::SHORTEST)
            return true;
    return false;
}

} // namespace

std::optional<std::vector<ShuffleStep>> planShuffle(const Layout& layout) {
    std::vector<Cell> sources;
    for (Cell cell : ALL_CELLS)
        if (layout[cell].isLoose())
            sources.push_back(cell);
    if (!holdsThreeAlike(layout, sources))
        return std::nullopt;

    std::vector<Cell> targets = sources;
    randomShuffle(targets);
    for (int deal = 0; deal < DEALS_TRIED; ++deal) {
        randomShuffle(sources);
        Layout dealt = layout;
        std::vector<ShuffleStep> steps;
        for (size_t i = 0; i < sources.size(); ++i) {
            dealt[targets[i]] = layout[sources[i]];
            steps.push_back({sources[i], targets[i]});
        }
        if (findRuns(dealt).empty() && !findPossibleMoves(dealt).empty())
            return steps;
    }
    return std::nullopt;
}
