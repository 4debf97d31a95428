#include "board/rules/pick_list.h"

#include "engine/random.h"
#include "platform/log.h"

#include <algorithm>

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
        return randomPick(m_entries);

    std::vector<GemKind> wanted = m_entries;
    std::erase_if(wanted, [&](GemKind kind) { return std::ranges::count(unwanted, GemIds::checkKind(kind)) > 0; });
    return randomPick(wanted.empty() ? m_entries : wanted);
}

void PickList::add(GemKind kind, int odds) {
    m_entries.insert(m_entries.end(), std::max(odds, 0), kind);
}
