#pragma once

#include "ui/widgets/texture_button.h"

// The button in the bottom right corner that says that the internet is away (on a phone, just above that corner, or
// where a level's bar leaves room). Its owner shows and hides it as that changes.
class InternetMonitorIcon : public TextureButton {
public:
    InternetMonitorIcon();

private:
    int bottomY() const;
    void placeInCorner();
};
