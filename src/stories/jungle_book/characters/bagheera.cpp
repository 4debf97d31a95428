/*
 * Halts the walk when the slot he is stepping off holds an active monkey. The monkey gets its cue,
 * the swipe plays while updateCharacter is held back by m_isSwipping, and the end of the swipe
 * starts the walk again.
 */
#include "stories/jungle_book/characters/bagheera.h"

#include "core/events/broadcaster.h"
#include "events/border.h"
#include "models/level/space_points.h"
#include "stories/jungle_book/characters/looks.h"
#include "stories/jungle_book/cues.h"

namespace jungle_book {

Bagheera::Bagheera() : BorderCharacter(looks::Bagheera()) {}

void Bagheera::updateCharacter() {
    if (!m_isSwipping)
        BorderCharacter::updateCharacter();
}

void Bagheera::processStepOffEvents() {
    if (appBroadcast(events::BorderManager::GET_TRIGGER, m_current).value() != SpacePoints::JUNGLE_MONKEY ||
        !appBroadcast(events::JungleMonkeyBorder::IS_ACTIVE.at(m_current)))
        return;
    appBroadcast(events::JungleMonkeyBorder::DO_ACTION.at(m_current));

    m_isSwipping = true;
    pauseMovement();
    // The pace is captured before setTimeScale(1) below overwrites it, so the swipe plays at
    // normal speed and the walk then regains its own.
    const auto walkOn = [this, pace = timeScale()] {
        m_isSwipping = false;
        setTimeScale(pace);
        resumeMovment();
        setAnimation(ANIMATION_WALK, looping());
    };
    setTimeScale(1);
    setAnimation(looks::ANIMATION_SWIP, {.onComplete = walkOn});
}

} // namespace jungle_book
