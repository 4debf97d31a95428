#pragma once

#include "ui/widgets/sliders/swipe_view.h"

// A cell that shows one entry of a long list after another. Its origin is its top left corner.
class IPoolCell : public SpriteComponent {
public:
    // Shows the entry with this index from now on.
    virtual void reset(int entry) = 0;
    // The same for every cell, whatever it shows.
    virtual Point nominalSize() const = 0;

    // Set by the list while the cell lies wholly beyond the left or the right edge of the view.
    bool isClippedLeft = false;
    bool isClippedRight = false;
};

// A long row of equal cells that is swiped sideways. Only a pool of cells exists: those that have gone far out of view
// on one side are refilled and wait on the other. Nothing changes how far a throw may carry it, so that is fixed.
class PooledHorizontalSlider : public SwipeView {
public:
    // Makes a cell with the owner's make(). It stands for the cell class, and the cells fetch their entries by index,
    // so the list keeps no m_objectType and no m_paramsArray.
    using CellMaker = std::function<IPoolCell*(Object& owner)>;

    // The pool must be large enough to fill the view. Without entries or without a pool the list stays empty, so that a
    // player without friends has an empty bar rather than none.
    PooledHorizontalSlider(const CellMaker& makeCell, int entryCount, int poolSize, const Rect& area,
                           double spaceBetween = 20, double cellScale = 1);

    // Glides by this much, within the list's ends; a negative distance goes on towards the last entry.
    void go(double distance);

protected:
    void onRelease(double distance) override;
    void onScrolled() override;

private:
    struct Slot {
        IPoolCell* cell;
        int entry = -1;
    };

    double totalContainerWidth() const { return m_entryCount * m_pitch; }
    // The view, rounded up to whole cells.
    double visibleWidth() const { return m_cellsInView * m_pitch; }
    // The farthest a throw carries the list.
    double maxVelocity() const;

    // The view is the clip rectangle, m_clipRect, that the base keeps; the finger's last moves, m_touchPositions, are
    // the base's too.
    int m_entryCount;
    std::vector<Slot> m_pool;
    double m_cellWidth = 0;
    // A cell's width and m_spaceBetween.
    double m_pitch = 1;
    // How many cells it takes to fill the view.
    int m_cellsInView = 0;
};
