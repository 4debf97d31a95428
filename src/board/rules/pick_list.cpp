#include "board/rules/pick_list.h"

#include "engine/random.h"
#include "platform/log.h"

#include <algorithm>
#include <climits>

namespace {

using Entry = PickList::Entry;

// The n-th of the entries laid out one after another, each as often as its odds: the same draw as from a list that
// held them so, which a seed's games rely on.
GemKind nth(std::span<const Entry> entries, int n) {
    for (const Entry& entry : entries) {
        if (n < entry.odds)
            return entry.kind;
        n -= entry.odds;
    }
    return entries.back().kind;
}

int totalOf(std::span<const Entry> entries) {
    int total = 0;
    for (const Entry& entry : entries)
        total += entry.odds;
    return total;
}

} // namespace

PickList PickList::ordinary(const SpawnOdds& odds) {
    PickList list;
    for (const GemOdd& row : odds.gems)
        if (const GemKind kind = GemIds::getGemId(row.type); kind != GemIds::BONUS)
            list.add(kind, row.odds);
    return list;
}

PickList PickList::forBonusGame(const SpawnOdds& odds) {
    PickList list;
    for (const GemOdd& row : odds.gems) {
        const GemKind kind = GemIds::getGemId(row.type);
        if (GemIds::isColour(kind))
            list.add(kind, row.odds);
        else if (kind == GemIds::BONUS)
            list.add(row.specialGem.empty() ? GemIds::DICE_1 : GemIds::getGemId(row.specialGem), row.odds);
    }
    return list;
}

GemKind PickList::draw(std::span<const GemKind> unwanted) const {
    if (m_entries.empty()) {
        platform::logErrorOnce("The level's spawn odds offer no gem to draw.");
        return GemIds::BLUE;
    }
    if (unwanted.empty())
        return nth(m_entries, randomIndex(m_total));

    std::vector<Entry> wanted = m_entries;
    std::erase_if(wanted,
                  [&](const Entry& entry) { return std::ranges::count(unwanted, GemIds::checkKind(entry.kind)) > 0; });
    if (wanted.empty())
        return nth(m_entries, randomIndex(m_total));
    return nth(wanted, randomIndex(totalOf(wanted)));
}

void PickList::add(GemKind kind, int odds) {
    // What a row adds beyond the largest total that a draw can take is left out.
    const int weight = std::min(std::max(odds, 0), INT_MAX - m_total);
    if (weight > 0) {
        m_entries.push_back({kind, weight});
        m_total += weight;
    }
}
