/*
 * Moves Toto along the border path behind Dorothy. Her step-off broadcasts a slot and a delay, and
 * his listener waits that long before making the slot his target. He then walks one slot per
 * tween, and each landing compares m_current with m_target to choose between resting and another
 * step.
 */
#include "stories/oz/characters/walkers.h"

#include "events/chapter_state.h"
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
    // Adding pathLength() keeps the remainder from going negative: on a path of 20, slot 0 gives
    // 19.
    appBroadcast(events::Toto::SET_DELAYED_TARGET_POSITION, TOTO_LAG, (m_current + pathLength() - 1) % pathLength());
}

Toto::Toto()
    : BorderCharacter({.animations = {{ANIMATION_IDLE, {"toto_idle_"}, {{22, 27}}},
                                      {ANIMATION_WALK, {"toto_walk_{}_"}, {{30, 40}}}}}) {}

void Toto::appear() {
    // The slot behind Dorothy's first, however long the path.
    placeOn(pathLength() - 1);
    // With no distance to cover, he stays put until a cue moves the target.
    m_target = m_current;
    BorderCharacter::appear();
}

void Toto::initListeners() {
    addAppListener(events::Toto::SET_FREE, &Toto::trot);
    // Each slot that she leaves becomes his target in turn, however many are pending.
    addAppListener(events::Toto::SET_DELAYED_TARGET_POSITION,
                   [this](double delay, int slot) { after(m_juggler, delay, [this, slot] { headFor(slot); }); });
}

void Toto::headFor(int slot) {
    if (slot < 0 || slot >= pathLength())
        return;
    m_target = slot;
    if (m_target != m_current)
        trot();
}

void Toto::trot() {
    // Counts forward only, across the wrap: on a path of 20, from 18 to 1 is 3.
    const int distance = (m_target - m_current + pathLength()) % pathLength();
    if (distance == 0)
        return;
    // m_target is kept, so a later call walks the rest.
    if (appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE)) {
        setAnimation(ANIMATION_IDLE);
        return;
    }
    // The step under way reads the new target when it lands.
    if (m_moveTween)
        return;
    // The further behind, the quicker, as a walker with as many steps pending.
    const double seconds = VELOCITY * (0.3 + 0.7 / distance);
    // One slot behind takes 1 second, two take 0.65 each.
    const int next = (m_current + 1) % pathLength();
    setDirectionBasedOnAngle(getAngle(m_pathPoints[m_current], m_pathPoints[next]));
    setAnimation(ANIMATION_WALK, looping());
    m_moveTween = tween(m_juggler, this, seconds).moveTo(m_pathPoints[next]).onComplete([this, next] {
        // Cleared first, or the trot() below would return at its guard.
        m_moveTween = {};
        m_current = next;
        if (m_current == m_target)
            setAnimation(ANIMATION_IDLE, looping());
        else
            trot();
    });
}

} // namespace oz
