#pragma once

#include "core/component.h"
#include "ui/widgets/title_banner.h"

class TextField;

// What the coin popups share: a window with a banner, a ringed picture and a close button, which slides in from above.
// Heights are measured from the window's top.
class CoinPopup : public SpriteComponent {
public:
    // Slides the window in from just above the stage to the middle, with its sound and backdrop.
    void show();
    // Slides out, deaf from now on, and destroys the popup. The close callback is not called.
    void hide();

protected:
    struct Frame {
        TitleBanner::Cloth cloth;
        std::string title;
        double titleSize = 28;
        Color titleColor = 0xD3CE12;
        // The popups' `m_showBackDrop` (`m_showBackdrop` of the out-of-lives one).
        bool showBackdrop;
        double backdropFrom = 0;
        double backdropTo;
        double backdropTime = 0.2;
        bool silent = false;
    };

    CoinPopup(const Frame& frame, Callback onClose);

    // Listens to the back key and the change of screen; a popup that slides in here calls show() after this.
    void awake() override;

    // As the close button: the close callback, then hide.
    void close();
    // Makes way for another popup, and comes back.
    void trasitionDownOffScreen();
    void transitionUpOnScreen();

    DisplayObject* addRingPicture(std::string_view texture, double scale = 1);
    TextField* addLine(const std::string& text, double middleY, double boxHeight, double size, Color color = WHITE);
    // The button shows the price, and takes it from the player's coins before it calls `deliver`, which plays the
    // purchase's sound at its own step. The price is read as the popup is built, so it needs no value before that
    // (no `PACKAGE_COST` or `POWER_UP_COST`).
    void addCoinsButton(int price, Callback deliver);
    template <class T>
    T* addCentered(T* part, double middleY) {
        part->setPosition(0, middleY);
        return m_window->addChild(part);
    }

    // The close button calls it, if there is one, before the popup hides. Its target is not the popup's.
    Callback m_onCloseCallback;

private:
    double restingY() const;
    Tween& slideTo(double windowY);
    void settle();

    Frame m_frame;
    DisplayObject* m_backdrop = nullptr;
    // Its origin is the middle of its top edge.
    Sprite* m_window;
    Handle<Tween> m_slide;
    double m_goalY = 0;
    bool m_hiding = false;
};
