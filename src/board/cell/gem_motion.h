#pragma once

#include "board/rules/refill.h"
#include "core/actor.h"
#include "engine/lifetime/signal.h"

class Gem;

// Moves a gem to the centre of its cell, on the level clock. A new move replaces the one under way.
class GemMotion : public Actor<> {
public:
    explicit GemMotion(Gem& gem) : m_gem(gem) {}

    // At the end of a fall, a swap or a shuffle.
    Signal<> arrived;

    void fall(const std::vector<SideStep>& sideSteps);
    void swap();
    // Returns the seconds that it takes, with the delay.
    double shuffle(double delay);

    // These leave the gem at rest as far as the board is concerned.
    void slideBack();
    void goAndBack(Point other, bool back);
    void goAway();

    // A gem that still waits above the stage keeps its height.
    void snap();
    void forgetSideSteps() { m_sideSteps.clear(); }

private:
    Tween& startMove(double seconds);
    void arrive();
    void takeDueSideStep();
    void steer();

    Gem& m_gem;
    Handle<Tween> m_move;
    Handle<Tween> m_steering;
    std::vector<SideStep> m_sideSteps;
};
