#pragma once

#include "core/component.h"

class Image;

// What limits a level: it tells how much is left, warns near the end, and calls for the round-up at 0.
class BaseCounter : public SpriteComponent {
protected:
    void awake() override;
    // In moves or in whole seconds.
    virtual int remaining() const = 0;

    static void tick();
    // Flashes the edges of the screen.
    void pulseScreen();

private:
    Handle<Image> m_pulseImage;
    Handle<Tween> m_pulseTween;
};
