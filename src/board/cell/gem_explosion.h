#pragma once

#include "board/rules/piece.h"
#include "core/actor.h"

class Gem;
class GemExplodeSheet;
class GemLook;
class GemParticles;
class MovieClip;

// What happens when a gem goes: it reports to the rest of the level, and vanishes in the way it was hit.
class GemExplosion : public Actor<> {
public:
    GemExplosion(Gem& gem, GemLook& look);

    void run();
    void payScore();
    void playPowerupSound(Special special);

private:
    void rollDice();
    void fillMeter();
    void applyPowerup();
    void hitBrick();
    void vanish();
    void showDebris();
    void playFlames();

    Gem& m_gem;
    GemLook& m_look;
    // These lie in the level's overlay, and are used again and again.
    Handle<GemParticles> m_particles;
    Handle<GemExplodeSheet> m_burst;
    // Made once, and shown at each cross-fire clear.
    Handle<MovieClip> m_flames;
    Handle<Tween> m_flamesTween;
    int m_lastLineCrashSound = 0;
};
