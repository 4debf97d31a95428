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
    Handle<Tween> m_tween;
};

// Two trails of sparkles that run round a rectangle, one each way, from its top left corner to its bottom right.
class FxRectOutline : public SpriteComponent {
public:
    // In the parent's space.
    explicit FxRectOutline(const Rect& target) : m_target(target) {}

    // How far outside the rectangle the trails run, and the seconds before they set off. Both are read when the
    // outline first comes onto the stage, so they are set before it is added.
    int borderBuffer() const { return m_borderBuffer; }
    void setBorderBuffer(int distance) { m_borderBuffer = distance; }
    double delay() const { return m_delay; }
    void setDelay(double seconds) { m_delay = seconds; }

    // Once on the stage. The outline removes itself when the trails have met and faded.
    void animate();

protected:
    void awake() override;

private:
    TweenStack* buildTrail(ParticleEmitter* trail, Point corner, Point end);

    std::array<ParticleEmitter*, 2> m_outlines{};
    std::array<TweenStack*, 2> m_outlineTweenStacks{};
    int m_borderBuffer = 30;
    double m_delay = 0;
    Rect m_target;
};

// The pulse on the map's level that is open and not yet won.
class FxNodeActiveIdle : public SpriteComponent {
public:
    explicit FxNodeActiveIdle(Point at = {}) { setPosition(at); }

protected:
    void awake() override;

private:
    // It spreads beneath the node's own pictures, but ends with this effect.
    ParticleEmitter* m_shockwave = nullptr;
    ParticleEmitter* m_dots = nullptr;
};
