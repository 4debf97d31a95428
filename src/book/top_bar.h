#pragma once

#include "core/component.h"

// The strip along the top of the book screens: lives, player level, coins and three buttons, which all slide in.
class BookTopBar : public Actor<Sprite> {
public:
    explicit BookTopBar(Callback onHome);

private:
    template <class Kind>
    void addButton(std::string_view picture, std::string_view toolTip, int place, Callback onTap);
    void slideIn(DisplayObject* part, Point to, Point fromOffset, double delay = 0);
};
