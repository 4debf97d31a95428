/*
 * Collects the rectangles drawn since the last present and keeps those of a few presents before,
 * to work out what an older buffer lacks. drawn() fills the current list, presented() moves it to
 * the front of the history, and missedBy() joins lists from there as far back as the age asks.
 * Both kinds of list are built by add(), which merges areas so that they stay few and apart.
 */
#include "platform/window_damage.h"

#include <algorithm>

namespace platform {
namespace {

// Shared edges count: an area that ends at x = 10 touches one that begins there.
bool touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool within(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

PixelRect united(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

} // namespace

void WindowDamage::add(std::vector<PixelRect>& areas, const PixelRect& area) {
    if (area.width <= 0 || area.height <= 0 ||
        std::ranges::any_of(areas, [&](const PixelRect& known) { return within(area, known); }))
        return;
    // Areas that touch become one, which may then touch others.
    PixelRect grown = area;
    // The search starts afresh after each merge, because the grown area may reach ones already
    // passed, and because erasing invalidates the iterator.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto known = areas.begin(); known != areas.end(); ++known)
            if (touch(*known, grown)) {
                grown = united(*known, grown);
                areas.erase(known);
                merged = true;
                break;
            }
    }
    areas.push_back(grown);
    // A ninth area folds them all into one. It may cover pixels that nobody drew, which costs some
    // drawing but misses nothing.
    if (areas.size() > MOST_AREAS) {
        PixelRect around = areas[0];
        for (const PixelRect& each : areas)
            around = united(around, each);
        areas = {around};
    }
}

void WindowDamage::drawn(const PixelRect& area) {
    add(m_sincePresent, area);
}

void WindowDamage::presented() {
    m_presents.push_front(std::move(m_sincePresent));
    m_sincePresent.clear();
    if (m_presents.size() > MOST_PRESENTS)
        m_presents.pop_back();
}

void WindowDamage::forget() {
    m_sincePresent.clear();
    m_presents.clear();
}

std::optional<std::vector<PixelRect>> WindowDamage::missedBy(int age) const {
    // Age 1 is the buffer just shown. With four presents kept, ages up to 5 can be answered.
    if (age <= 0 || static_cast<size_t>(age) > m_presents.size() + 1)
        return std::nullopt;
    // The buffer holds the picture of `age` presents ago, and what was drawn into it since then, if anything.
    std::vector<PixelRect> missed;
    // Age 3 joins entries 0 and 1. Entry 2 led to the picture that the buffer already holds, so it
    // is left out.
    for (size_t present = 0; present + 1 < static_cast<size_t>(age); ++present)
        for (const PixelRect& area : m_presents[present])
            add(missed, area);
    return missed;
}

} // namespace platform
