#pragma once

#include "core/component.h"

class Image;

// A gold brick under a cell. It shows how many hits it has left, and each hit breaks shards off it.
class Brick : public SpriteComponent {
public:
    explicit Brick(int hits);

    int hitsLeft() const { return m_hitsLeft; }
    void hit();

private:
    void showPicture();
    void shatter();

    int m_hitsLeft;
    Handle<Image> m_picture;
};
