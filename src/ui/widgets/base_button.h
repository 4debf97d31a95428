#pragma once

#include "ui/widgets/button.h"

class Image;
class TextField;

// The text button, centred on its position: a label in capitals, and perhaps an icon, on a backing of any size.
// Every button is made enabled and its callback takes no arguments, so neither is asked for.
class BaseButton : public Button {
public:
    enum Look { COLOR_GOLD, COLOR_BLUE, COLOR_SMALL_BLUE };
    enum Icon { NO_ICON, ICON_COIN, ICON_FB, ICON_SMALL_FB };

    BaseButton(const std::string& label, Callback callback, int width = 200, int height = 80, Look look = COLOR_GOLD,
               Icon icon = NO_ICON, int fontSize = 32);

    const std::string& text() const;
    // Unlike the first label, this one is shown in the case that it has.
    void setText(const std::string& text);

private:
    // Fits the label's box to its text, shrinking the text into `widest` where it is wider.
    void layOut(double widest);

    TextField* m_label;
    Image* m_icon = nullptr;
};
