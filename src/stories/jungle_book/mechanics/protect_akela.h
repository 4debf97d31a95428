#pragma once

#include "core/component.h"

#include <array>

class ParticleEmitter;

namespace jungle_book {

class JungleWolf;

// Three wolves that take a step with each of the player's moves. Each full meter scares one of them off.
class ThreeWolves : public Actor<> {
public:
    explicit ThreeWolves(Sprite& layer);

    // None is walking or leaping.
    bool atRest() const;
    void hideWolves();

private:
    void step();
    void scare();

    std::array<JungleWolf*, 3> m_wolves{};
};

// A level without a walker: Mowgli guards Akela on the first slot while the pack closes in. A catch decides nothing,
// and play goes on.
class ProtectAkelaMechanic : public Actor<> {
public:
    // Where the pack starts.
    static constexpr int START_INDEX = 8;
    // From here a wolf leaps at Akela on slot 0.
    static constexpr int END_INDEX = 38;

    explicit ProtectAkelaMechanic(Sprite& elements);

private:
    void startFight();
    void hideCharacters();

    Sprite* m_guards = nullptr;
    ThreeWolves* m_pack = nullptr;
    Handle<ParticleEmitter> m_fight;
    // From the first landing until everybody shrinks away.
    bool m_catching = false;
    bool m_done = false;
};

} // namespace jungle_book
