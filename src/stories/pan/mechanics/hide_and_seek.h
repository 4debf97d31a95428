#pragma once

#include "core/component.h"

class ParticleEmitter;
class TextField;

// What Peter's shadow and Tootles have in common: places to hide in, and a daze when they are knocked out of one.
namespace pan {

// A night stand tells Peter's shadow where it lands when it is knocked out of it.
class Adjacent {
public:
    // The border slot beside the stand.
    virtual int adjacent() const = 0;

protected:
    ~Adjacent() = default;
};

struct Hideout {
    int gardenSlot;
    Point point;
    // Where the hider leaves the path, and lands when knocked out: a stump's trigger, a night stand's adjacent slot.
    int borderSlot;
};

// The garden's hiding places of one slot type. One that names no border slot could never be reached, and is left out.
class Hideouts {
public:
    explicit Hideouts(std::string_view type);

    size_t size() const { return m_places.size(); }
    // Another than the last, if there is another; the first choice is not the first place. There must be one.
    const Hideout& chooseNext();
    const Hideout& chosen() const { return m_places[m_chosen]; }

private:
    std::vector<Hideout> m_places;
    // Tootles' m_currentStump, the shadow's m_nightStand.
    size_t m_chosen = 0;
};

// Shows the moves that a daze still lasts, each for a moment.
class FxPeterPanShadowDazedCounter : public SpriteComponent {
public:
    static constexpr int DAZED_COUNT = 5;

    FxPeterPanShadowDazedCounter();

    // The 0 has been shown and has shrunk away.
    Signal<> completed;

    void reset();
    void decrement();

private:
    TextField* m_text;
    int m_count = 0;
};

// Stars circle a hider's head while the counter counts the player's moves down.
class Daze : public Actor<> {
public:
    explicit Daze(DisplayObjectContainer& hider);

    // Not if it is stopped first.
    Signal<> woreOff;

    void start();
    void stop();

private:
    DisplayObjectContainer& m_hider;
    FxPeterPanShadowDazedCounter* m_countFx;
    Handle<ParticleEmitter> m_dazedFx;
    bool m_running = false;
};

} // namespace pan
