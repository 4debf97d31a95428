#pragma once

#include "models/level/board_layout.h"

#include <cstdint>
#include <span>
#include <vector>

// The kinds that new gems are drawn from, each weighed by its odds. It holds one entry a row, whatever the odds say.
class PickList {
public:
    struct Entry {
        GemKind kind;
        int odds;
    };

    static PickList ordinary(const SpawnOdds& odds);
    // The colours and the "bonus" rows.
    static PickList forBonusGame(const SpawnOdds& odds);

    // Avoids gems that would match the unwanted check kinds, unless that leaves nothing to draw.
    GemKind draw(std::span<const GemKind> unwanted = {}) const;

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    void add(GemKind kind, int odds);

    std::vector<Entry> m_entries;
    int m_total = 0;
};
