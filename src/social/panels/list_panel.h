#pragma once

#include "core/component.h"

#include <string>

class TitleBanner;
class VerticalObjectsSlider;

// What the social panels share: a window with a title, a scrolling list and an okay button, which slides in from above.
class ListPanel : public SpriteComponent {
public:
    static constexpr double WIDTH = 680;

protected:
    ListPanel(const std::string& title, double titleSize, double height);

    void awake() override;
    // The okay button.
    virtual void onButtonTouched() = 0;

    // Its origin is its top left corner.
    Sprite& window() const { return *m_window; }
    VerticalObjectsSlider& list() const { return *m_list; }
    TitleBanner& banner() const { return *m_banner; }
    // A labelled check box below the list.
    void addSelectAll(std::string_view labelKey, std::function<void(bool ticked)> onToggle);

private:
    double m_height;
    DisplayObject* m_backdrop;
    Sprite* m_window;
    VerticalObjectsSlider* m_list;
    TitleBanner* m_banner;
};
