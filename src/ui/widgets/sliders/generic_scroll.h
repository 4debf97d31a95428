#pragma once

#include "core/component.h"

class Image;

// An upright scroll bar: a thumb on an unseen track that runs down from the origin. No list scrolls sideways, so it
// has no m_isHorizontal.
class GenericScroll : public SpriteComponent {
public:
    GenericScroll(const Texture& thumb, double length);

    // With the position from 0 to 1, while the thumb is touched: the bar's m_callback.
    Signal<double> dragged;

    // It sends no signal.
    void updatePos(double ratio);

protected:
    void awake() override;

private:
    Image* m_scroll;
    // How far the thumb can go.
    double m_lenght;
    // The last position sent.
    double m_percent = 0;
};
