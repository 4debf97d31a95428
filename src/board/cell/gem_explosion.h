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
    void checkScore();
    void playPowerupSound(Special special);

private:
    // The particles, the bomb's burst and the flames, in the level's overlay.
    void createFxs();
    // What the gem counts for, in order: mice, dice, pen, meter, score, special, objective.
    void runChecks();
    void checkDice();
    void checkPen();
    void checkSpecialGemAction();
    void checkPowerup();
    void checkObjective();
    void hitBrick();
    // The vanish, then the particles.
    void checkMatchAnimationType();
    void vanish();
    void showDebris();
    void playCrateSmash();
    void playCrossFireFlames();
    void playLineCrashSound();

    Gem& m_gem;
    GemLook& m_look;
    // These lie in the level's overlay, and are used again and again.
    Handle<GemParticles> m_particles;
    Handle<GemExplodeSheet> m_explodeSheet;
    // Made once, and shown at each cross-fire clear.
    Handle<MovieClip> m_crossfireFlames;
    Handle<Tween> m_flamesTween;
    int m_lastLineCrashSound = 0;
};
