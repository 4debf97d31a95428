#include "stories/oz/characters/walkers.h"

#include "events/game.h"
#include "stories/oz/cues.h"

namespace oz {
namespace {

constexpr double TOTO_LAG = 0.4;

} // namespace

Dorothy::Dorothy()
    : BorderCharacter({.animations = {{ANIMATION_HOP, {"dorothy_walk_{}_"}, {{54, 78}}},
                                      {ANIMATION_IDLE, {"dorothy_idle_"}, {{30, 53}}},
                                      {ANIMATION_WALK, {"dorothy_walk_{}_"}, {{48, 56}}}}}) {}

void Dorothy::processStepOffEvents() {
    appBroadcast(events::Toto::SET_DELAYED_TARGET_POSITION, TOTO_LAG, (m_current + pathLength() - 1) % pathLength());
}

Toto::Toto()
    : BorderCharacter({.animations = {{ANIMATION_IDLE, {"toto_idle_"}, {{22, 27}}},
                                      {ANIMATION_WALK, {"toto_walk_{}_"}, {{30, 40}}}}}) {}

void Toto::appear() {
    // The slot behind Dorothy's first, however long the path.
    placeOn(pathLength() - 1);
    BorderCharacter::appear();
}

void Toto::initListeners() {
    addAppListener(events::Game::UPDATE, &Toto::updateCharacter);
    addAppListener(events::Toto::SET_FREE, &Toto::updateCharacter);
    addAppListener(events::Toto::SET_DELAYED_TARGET_POSITION,
                   [this](double delay, int slot) { after(m_juggler, delay, [this, slot] { headFor(slot); }); });
}

void Toto::updateCharacter() {
    // Whatever halts Dorothy in mid-step, he finishes his.
    if (m_moveComplete)
        BorderCharacter::updateCharacter();
}

void Toto::headFor(int slot) {
    const int underWay = m_moveComplete ? 0 : 1;
    m_moveCount = underWay + (slot - m_current + pathLength()) % pathLength();
}

} // namespace oz
