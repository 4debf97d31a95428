#pragma once

#include "ui/widgets/sliders/swipe_view.h"

#include <cmath>
#include <string_view>

class Button;
class Texture;

// A carousel: a row of objects that is swiped sideways, and settles with the nearest in the middle of the view. That
// one has the focus. It owns the objects.
class HorizontalObjectsSlider : public SwipeView {
public:
    // The object nearest the middle of the view settles there and takes the focus.
    static constexpr std::string_view TYPE_CENTER = "HorizontalObjectsSlider_TYPE_CENTER";
    // Every carousel of the game settles on an object, so there is no type that settles anywhere within its ends.

    // The names of the arrow buttons.
    static constexpr const char* LEFT = "HorizontalObjectsSlider.LEFT";
    static constexpr const char* RIGHT = "HorizontalObjectsSlide.RIGHT";

    struct Settings {
        int space = 20;
        std::string_view type = TYPE_CENTER;
        // The scale of objects that are `zoomDistance` or more from the middle; 0 leaves all scales alone.
        double zoom = 0;
        int zoomDistance = 300;
        // The objects arrive from the right.
        bool slideIn = true;
        // The object with the focus at first. The layout shifts each object by its own width times this, and
        // leaves the spacing out, so only 0 puts it in the middle; callers then move it with setPosition.
        int focus = 0;
        // The scale of the object in the middle.
        double regularScale = 1;
    };

    // The objects must have their size already.
    HorizontalObjectsSlider(const std::vector<DisplayObject*>& objects, const Rect& area, const Settings& settings);

    int focus() const { return m_focus; }
    // The object at an index or, for one out of range, the one with the focus. Null if there are none.
    DisplayObject* getFocusedObject(int index = -1) const;

    // Like a swipe it sends FOCUS_CHANGED, except for an index out of range, which goes to the nearer end.
    void setPosition(int index, bool animated = true);
    void clickLeft() { setPosition(m_focus - 1); }
    void clickRight() { setPosition(m_focus + 1); }

    // Two arrows that stay in place while the strip moves, centred at these x and half-way down the view. Each sends
    // BUTTON_CLICKED, then steps the focus.
    void setUpButtons(const Texture& leftTexture, const Texture& rightTexture, double leftX = 100, double rightX = 200);
    // LEFT or RIGHT, once they are set up; else null.
    Button* button(std::string_view name) const;

protected:
    double limitDrag(double wanted) const override;
    void onRelease(double distance) override;

private:
    struct Item {
        Handle<DisplayObject> object;
        // In the strip, once it has slid in.
        double x;
    };

    void addItem(DisplayObject* object, double left);
    void applyZoom();
    int count() const { return static_cast<int>(m_items.size()); }

    // Its space, slide-in and first focus.
    Settings m_settings;
    double m_zoom;
    int m_zoomDistance;
    double m_regularScale;
    // Where the focused object stands: the middle of the view.
    double m_zoomPivot;
    // The objects, m_objects, with their places. Their hit areas, m_objectsCollision, are the strip's alone.
    std::vector<Item> m_items;
    int m_focus;
    Button* m_buttonLeft = nullptr;
    Button* m_buttonRight = nullptr;
};
