#pragma once

#include "core/component.h"

// The trail of stars that curves from an exploding item gem into the event meter, and then removes itself.
class BonusShoot : public SpriteComponent {
public:
    // In its parent's space, in whole pixels.
    BonusShoot(int startX, int endX, int startY, int endY) : m_start(startX, startY), m_end(endX, endY) {}
    // The same, from two points rounded to whole pixels.
    static BonusShoot* make(Object& owner, Point start, Point end);

private:
    void awake() override;

    Point m_start;
    Point m_end;
};
