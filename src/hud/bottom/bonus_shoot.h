#pragma once

#include "core/component.h"

// The trail of stars that curves from an exploding item gem into the event meter, and then removes itself.
class BonusShoot : public SpriteComponent {
public:
    // In its parent's space.
    BonusShoot(Point start, Point end) : m_start(start), m_end(end) {}

private:
    void awake() override;

    Point m_start;
    Point m_end;
};
