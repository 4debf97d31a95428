#pragma once

#include "core/component.h"

class MovieClip;
class ParticleEmitter;

// The sparks of one cell, made once and used for each of its explosions. They fly on during a pause.
class GemParticles : public SpriteComponent {
public:
    // The three sizes of a colour burst alike. Any other value bursts in the neutral colours.
    enum Preset : int {
        BOMB,
        DICE,
        BLUE_LG,
        GREEN_LG,
        PURPLE_LG,
        RED_LG,
        BLUE_MD,
        GREEN_MD,
        PURPLE_MD,
        RED_MD,
        MULTIPLIER,
        BLUE_SM,
        GREEN_SM,
        PURPLE_SM,
        RED_SM,
        SPECIAL,
        TIME,
        LINECRASHER_H,
        LINECRASHER_V,
    };

    GemParticles();

    // A start before the last one's end takes over that end, which stops every emitter.
    void start(Point at, int preset = BOMB);
    // Particles already out live on.
    void stopAndHideAll();

private:
    // For a match, a row and a column.
    std::array<ParticleEmitter*, 3> m_emitters;
};

// The fireball and ring of one cell's bombs, made once and played for each.
class GemExplodeSheet : public SpriteComponent {
public:
    GemExplodeSheet();

    void start(Point at);

private:
    MovieClip* m_fireball;
    DisplayObject* m_ring;
    Handle<Tween> m_fireballTween;
    Handle<Tween> m_ringTween;
};

// No cell shows a highlight when the finger rolls over it, so the game has no roll-over effect.

// A copy of a gem that a blast throws off the board.
class FxFlyingGem : public SpriteComponent {
public:
    // Up and back down, each half of the throw.
    static constexpr double TIME = 0.5;

    FxFlyingGem(Texture texture, Point at);

protected:
    void awake() override;
};
