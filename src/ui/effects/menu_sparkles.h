#pragma once

#include "core/component.h"

#include <array>

class ParticleEmitter;
class TweenStack;

// A star that twinkles again and again, each time somewhere else in the main menu's sky.
class FxShinningStar : public SpriteComponent {
public:
    FxShinningStar();

private:
    void twinkle();

    DisplayObject* m_star;
};

// Two trails of sparkles that run round a rectangle, one each way, from its top left corner to its bottom right.
class FxRectOutline : public SpriteComponent {
public:
    // In the parent's space.
    explicit FxRectOutline(const Rect& target) : m_target(target) {}

    // How far outside the rectangle the trails run, and the seconds before they set off. Both are read when the
    // outline first comes onto the stage, so they are set before it is added.
    int borderBuffer = 30;
    double delay = 0;

    // Once on the stage. The outline removes itself when the trails have met and faded.
    void animate();

protected:
    void awake() override;

private:
    TweenStack* buildTrail(ParticleEmitter* trail, Point corner, Point end);

    Rect m_target;
    std::array<ParticleEmitter*, 2> m_outlines{};
    std::array<TweenStack*, 2> m_outlineTweenStacks{};
};

// The pulse on the map's level that is open and not yet won.
class FxNodeActiveIdle : public SpriteComponent {
public:
    explicit FxNodeActiveIdle(Point at = {}) { setPosition(at); }

protected:
    void awake() override;
};
