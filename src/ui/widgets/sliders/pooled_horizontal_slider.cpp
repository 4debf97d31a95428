#include "ui/widgets/sliders/pooled_horizontal_slider.h"

#include "core/pellar_utils.h"

#include <algorithm>
#include <cmath>

namespace {

// A throw carries the list this many times as far as the finger's last movement.
constexpr double THROW_FACTOR = 20;
// Shares of the view: a shorter throw is none, and none goes further.
constexpr double MIN_THROW = 0.05;
constexpr double MAX_THROW = 0.9;

} // namespace

PooledHorizontalSlider::PooledHorizontalSlider(const CellMaker& makeCell, int entryCount, int poolSize,
                                               const Rect& area, double spaceBetween, double cellScale)
    : SwipeView(area, HORIZONTAL), m_entryCount(entryCount) {
    for (int i = 0; i < std::min(entryCount, poolSize); ++i) {
        IPoolCell* cell = strip().addChild(makeCell(*this));
        cell->setScale(cellScale);
        cell->pivotY = std::floor(cell->nominalSize().y / 2);
        cell->y = area.height / 2;
        m_pool.push_back({cell});
        m_cellWidth = cell->nominalSize().x * cellScale;
        m_pitch = m_cellWidth + spaceBetween;
    }
    m_cellsInView = static_cast<int>(std::ceil(area.width / m_pitch));
    jumpTo(0);
}

void PooledHorizontalSlider::go(double distance) {
    const bool fits = totalContainerWidth() < area().width;
    const double farEnd = fits ? 0 : -(m_entryCount - m_cellsInView + 1) * m_pitch;
    glideTo(PellarUtils::clamp(offset() + distance, farEnd, 0));
}

void PooledHorizontalSlider::onRelease(double distance) {
    const double thrown = lastMovement() ? *lastMovement() * THROW_FACTOR : distance;
    const double farthest = maxVelocity();
    go(std::abs(thrown) > MIN_THROW * visibleWidth() ? std::clamp(thrown, -farthest, farthest) : 0);
}

double PooledHorizontalSlider::maxVelocity() const {
    return MAX_THROW * visibleWidth();
}

void PooledHorizontalSlider::onScrolled() {
    // The pool holds a window of the entries, with about half of its spare cells on each side of the view. An entry
    // always gets the same cell, so moving the window by one refills one.
    const int poolSize = static_cast<int>(m_pool.size());
    const int balancedLeftCells = std::max(0, (poolSize - m_cellsInView) / 2);
    const int leftCells = static_cast<int>(-offset() / m_pitch);
    const int leftmostParamIndex = std::clamp(leftCells - balancedLeftCells, 0, m_entryCount - poolSize);
    for (int entry = leftmostParamIndex; entry < leftmostParamIndex + poolSize; ++entry) {
        Slot& slot = m_pool[entry % poolSize];
        slot.cell->x = entry * m_pitch;
        if (std::exchange(slot.entry, entry) != entry)
            slot.cell->reset(entry);
        const double left = slot.cell->x + offset();
        slot.cell->visible = left + m_cellWidth > area().x && left < area().right();
        slot.cell->isClippedLeft = left + m_cellWidth < area().x;
        slot.cell->isClippedRight = left > area().right();
    }
}
