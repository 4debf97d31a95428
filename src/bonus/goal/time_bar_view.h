#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;
class ParticleEmitter;
class Quad;
class TextField;

// The look of the countdown, around its origin: a fill that shrinks once a second, with the seconds left at its end.
class BonusTimeBarContainer : public SpriteComponent {
public:
    explicit BonusTimeBarContainer(int duration);

    // The share of the time that is left, from 0 to 1.
    double ratio() const { return m_ratio; }
    void setRatio(double ratio);
    // Blank below 0; read back as 0 when blank.
    int time() const;
    void setTime(int seconds);
    // Marks the first fill as done: from here on the fill glides and shimmers.
    void playFlash();

private:
    void addFrame();
    void setClipWidth(double width);
    Script flash();

    const int m_duration;
    Point m_fillSize;
    Sprite* m_fill;
    ParticleEmitter* m_glow;
    TextField* m_number;
    Sprite* m_flash;
    Quad* m_flashQuad;
    Image* m_flashImage;
    Handle<Tween> m_tick;
    double m_ratio = 0;
    int m_shownSeconds = -1;
    bool m_flashed = false;
};
