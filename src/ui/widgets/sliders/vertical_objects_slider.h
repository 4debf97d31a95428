#pragma once

#include "ui/widgets/sliders/swipe_view.h"

#include <string_view>

class GenericScroll;

// A column of rows that is swiped up and down, and settles within its ends. It owns the rows that it shows, unless
// somebody keeps them, and hides those that are well out of view. No list of the game is moved to a row by the code,
// so there is no way to focus one.
class VerticalObjectsSlider : public SwipeView {
public:
    // The column settles within its ends when it is let go.
    static constexpr std::string_view TYPE_NO_PIVOT = "VerticalObjectsSlider_TYPE_NO_PIVOT";
    // No list of the game is left wherever a throw ends, so settling within the ends is the only kind there is.

    // The rows must have their size already. A negative `space` lets them overlap.
    VerticalObjectsSlider(const std::vector<DisplayObject*>& rows, const Rect& area, int space = 20,
                          std::string_view type = TYPE_NO_PIVOT);

    // Rows have been hidden or shown: for rows that build their looks only while they are `visible`.
    Signal<> culled;

    // Adds a scroll bar to the right of the view. It shows only while there is something to scroll.
    void setupScroll(const Texture& thumb);
    // Takes the rows off without destroying them.
    void cleanUp();
    // Shows these rows from the top, in place of any others.
    void newValues(const std::vector<DisplayObject*>& rows);

protected:
    void onRelease(double distance) override;
    void onGrabbed() override;
    void onScrolled() override;

private:
    struct Row {
        Handle<DisplayObject> object;
        // Lets the whole width of the row's band take touches.
        DisplayObject* hitArea;
    };

    // Sets the column at once to where the scroll bar says.
    void updateContainerY(double position);
    double restingPlace(double wanted) const;
    void cull();
    void updateScrollBar();

    int m_space;
    // The rows and their hit areas side by side: m_objects and m_objectsCollision. The strip holds both, and the
    // slider culls them itself, so there is no VerticalObjectsSliderContainer. No list zooms, so there is no m_zoom or
    // m_zoomDistance.
    std::vector<Row> m_rows;
    double m_viewHeight;
    // How far the column moves between culls, and so how much is kept shown beyond the view.
    double m_updateHeight;
    // Of everything in the column, hidden or not.
    double m_height = 0;
    // By how much the column is taller than the view.
    double m_overflow = 0;
    double m_lastUpdateY = 0;
    GenericScroll* m_scroll = nullptr;
};
