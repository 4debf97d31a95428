#pragma once

#include "core/component.h"

class Image;

// An upright scroll bar: a thumb on an unseen track that runs down from the origin.
class GenericScroll : public SpriteComponent {
public:
    GenericScroll(const Texture& thumb, double length);

    // With the position from 0 to 1, while the thumb is touched.
    Signal<double> dragged;

    // It sends no signal.
    void updatePos(double ratio);

protected:
    void awake() override;

private:
    Image* m_thumb;
    // How far the thumb can go.
    double m_travel;
};
