#pragma once

#include "border/border_character.h"
#include "events/garden.h"
#include "stories/pan/characters/pivots.h"
#include "stories/pan/staging.h"

// The walkers that only walk, and the bases of those that do more.
namespace pan {

// "{}" in a prefix stands for the direction.
WalkerAnimation figureRun(std::string_view id, std::string prefix, pivots::Pivots pivots, double fps = scenery::FPS);
WalkerLook walkerLook(WalkerAnimation idle, WalkerAnimation walk, double scale = scenery::STANDING_SCALE);
// The first child of a figure, so that it lies under every run: the ground beneath one who flies or hides.
void addGroundShadow(Sprite& figure, double scale = 1);

namespace looks {
WalkerLook peterPan();
WalkerLook tootles();
WalkerLook tinkerBell();
WalkerLook captainHook();
WalkerLook nana();
// MrsDarling: a plain walker of this look.
WalkerLook mrsDarling();
} // namespace looks

// A walker whom the story holds up now and then. Steps stay pending meanwhile, and the level waits for them.
class HeldWalker : public BorderCharacter {
public:
    using BorderCharacter::BorderCharacter;

    // Steps that wait for the story to let him go are still to be walked, so the level's end waits for them too.
    bool isStopped() const override { return m_isIdle && !(m_held && m_moveCount > 0); }
    void setAnimation(std::string_view id, Playback playback = {}) override;

protected:
    void moveCharacterToNextLocation() final;
    virtual void takeStep() { BorderCharacter::moveCharacterToNextLocation(); }
    // Plays an animation once, at its own rate, and stays on its last frame. The result waits for its end.
    Pause act(std::string_view id);

    // No step starts. Peter's m_pausePan.
    bool m_held = false;
    // Turning idle leaves the animation alone.
    bool m_acting = false;
};

// A character that walks the garden ring, from its slot 0, and can be shot at there. Dice do not move it. Tinker Bell's
// and Hook's garden mode (m_inGarden) is a class of its own built on this one, as Tootles' hiding is HidingTootles.
class GardenWalker : public BorderCharacter, public IGardenComponent {
public:
    GardenWalker(WalkerLook look, std::string type);

    bool active() const final { return m_active; }
    DisplayObject& body() final { return *this; }
    // Hits on the story's walkers earn no points.
    void checkScore() override {}

protected:
    void appear() override;
    void processStepOnEvents() override { m_active = true; }
    // One slot on, as fast as a walker with so many steps pending. Nothing is shot at it on the way.
    void stepOn(int pending);

    bool m_active = false;

private:
    std::string m_type;
};

// She flies, bobbing above her shadow.
class Wendy : public BorderCharacter {
public:
    Wendy();

    MovieClip* addAnimation(std::string_view id, MovieClip* animation) override;

private:
    Image* m_shadow;
    Sprite* m_wendyContainer;
    Bob m_bob{0.015};
};

// Her tail beats at one rate, however fast she goes.
class BorderMermaid : public BorderCharacter {
public:
    BorderMermaid();

private:
    void processStepOffEvents() override { setTimeScale(1); }
};

} // namespace pan
