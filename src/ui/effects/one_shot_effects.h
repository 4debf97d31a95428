#pragma once

#include "core/component.h"

class OsselComponent;

// A skeleton of the level's that stays hidden until it is played, and holds its last pose between plays.
class OneShotEffect : public SpriteComponent {
public:
    // From the start, also when it is under way.
    void play();

protected:
    OneShotEffect(std::string_view skeleton, std::string_view armature, std::string_view animation);

private:
    OsselComponent* m_ossel;
    std::string m_animation;
};

// The caterpillar's puff of smoke.
class OsWonderlandSmoke : public OneShotEffect {
public:
    OsWonderlandSmoke() : OneShotEffect("wonderland_chapter2_smoke_skeleton", "poofAnimation", "smoke") {}
};

// The wizard's balloons, bursting.
class OsBooksBalloonExplode : public OneShotEffect {
public:
    OsBooksBalloonExplode() : OneShotEffect("balloon_explosion_skeleton", "mc_balloonSwarn", "hit") {}
};
