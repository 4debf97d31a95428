#pragma once

#include "stories/pan/characters/walkers.h"

class ParticleEmitter;

namespace pan {

// The book's own walker. He announces his steps, for his shadow and for Hook's cannon to follow.
class PeterPan : public HeldWalker {
public:
    PeterPan();

    // Each adds animations that only its chapter has: to take his shadow, and to cower under the cannon.
    void addGrabAnimation();
    void addHitAnimation();

    void setAnimation(std::string_view id, Playback playback = {}) override;

private:
    void initListeners() override;
    void takeStep() override;

    void catchShadow();
    Script fightShadow();
    Script panic();
    Script getKnockedOut();

    Handle<Object> m_scene;
    // The swirl in which he and his shadow fight, ready on the overlay.
    Handle<ParticleEmitter> m_fightFx;
};

} // namespace pan
