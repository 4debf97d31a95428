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

    void fall(const std::vector<SideStep>& shiftY);
    void swap();
    // After a shuffle. Returns the seconds that it takes, with the delay.
    double fixPosition(double delay);

    // These leave the gem at rest as far as the board is concerned.
    void slideBack();
    void goAndBack(Point other, bool back);
    void goAwayAnimation();

    // A gem that still waits above the stage keeps its height.
    void setExactXY();
    void forgetSideSteps() { m_shiftY.clear(); }

private:
    Tween& startMove(double seconds);
    void arrive();
    void fixPositionComplete();
    void updateBorrowGem();
    void steer();

    Gem& m_gem;
    Handle<Tween> m_tween;
    // The sideways steps still to come in this fall, and the x they lead to; 0 when none.
    std::vector<SideStep> m_shiftY;
    double m_borrowX = 0;
    Handle<Tween> m_borrowXTween;
};
