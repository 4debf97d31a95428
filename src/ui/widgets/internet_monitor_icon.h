#pragma once

#include "ui/widgets/texture_button.h"

// The button in the bottom right corner that says that the internet is away (on a phone, or over the menu's version or
// an open book, just above that corner; in a level on a phone, where its bar leaves room). Its owner shows and hides it
// as that changes.
class InternetMonitorIcon : public TextureButton {
public:
    InternetMonitorIcon();

private:
    int bottomY() const;
    void placeInCorner();

    bool m_cornerTaken = false;
};
