#pragma once

#include "models/level/board_layout.h"

#include <span>
#include <vector>

// The kinds that new gems are drawn from, each entered as often as its odds say.
class PickList {
public:
    static PickList ordinary(const SpawnOdds& odds);
    // The colours and the "bonus" rows.
    static PickList forBonusGame(const SpawnOdds& odds);

    // Avoids gems that would match the unwanted check kinds, unless that leaves nothing to draw.
    GemKind draw(std::span<const GemKind> unwanted = {}) const;

    const std::vector<GemKind>& entries() const { return m_entries; }

private:
    void add(GemKind kind, int odds);

    std::vector<GemKind> m_entries;
};
