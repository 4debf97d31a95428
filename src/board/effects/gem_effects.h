#pragma once

#include "core/component.h"

class MovieClip;
class ParticleEmitter;

// The sparks of one cell, made once and used for each of its explosions. They fly on during a pause.
class GemParticles : public SpriteComponent {
public:
    // The size of a match makes no difference to its sparks.
    enum Preset { BLUE, GREEN, PURPLE, RED, NEUTRAL, LINECRASHER_H, LINECRASHER_V };

    GemParticles();

    void start(Point at, Preset preset = NEUTRAL);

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

// A copy of a gem that a blast throws off the board.
class FxFlyingGem : public SpriteComponent {
public:
    FxFlyingGem(Texture texture, Point at);

protected:
    void awake() override;
};
