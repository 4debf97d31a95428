/*
 * Takes a boulder through a cycle of garden, path, gone and returning. A hit sends it to its
 * border slot, where it trips the runner or lies until its life clip has played through. Both ends
 * share one roll-off, which clears the slot's trigger, and a respawn cue then grows it back at
 * home. m_place guards the hit, the roll-off and the return against cues that come in the wrong
 * state.
 */
#include "stories/jungle_book/mechanics/buck_boulder.h"

#include "events/border.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/sides.h"
#include "ui/stage/scenery.h"

namespace jungle_book {
namespace {

constexpr double MOVE_TIME = 0.5;

} // namespace

void BuckBoulder::awake() {
    GardenElement::awake();
    addChild(scenery::image(*this, "b05ch04_boulder_obstacle", Point{30, 34}))->setScale(scenery::STANDING_SCALE);
    m_lifeClip = addChild(scenery::clip(*this, "b05ch04_boulder_obstacle_timer_0"));
    m_lifeClip->setPivot(m_lifeClip->width() / 2, m_lifeClip->height() / 2);
    m_lifeClip->setScale(scenery::STANDING_SCALE);
    m_lifeClip->setPosition(-1.5, -7);
    m_lifeClip->visible = false;

    addAppListener(events::BuckBoulder::KILL_BOULDER.at(m_target), &BuckBoulder::rollOff);
    addAppListener(events::BuckBoulder::CHECK_RESPAWN, &BuckBoulder::comeBack);
}

bool BuckBoulder::doAction() {
    if (!active() || appBroadcast(events::BorderCharacter::GET_CURRENT).value() == m_target)
        return false;
    m_place = Place::PATH;
    // Given before the boulder arrives, so a runner who steps here during the move can stumble
    // already. His KILL_BOULDER then destroys m_move, and land() never runs.
    appBroadcast(events::BorderManager::GIVE_TRIGGER, m_target, SpacePoints::BUCK_BOULDER);
    m_move = tween(m_juggler, this, MOVE_TIME).moveTo(borderPoint(m_target)).ease(Ease::IN_OUT).onComplete([this] {
        land();
    });
    countGardenHit(*this, 0);
    return true;
}

void BuckBoulder::land() {
    // A runner who cannot stumble just now leaves it lying until he comes round again.
    if (appBroadcast(events::Buck::GET_BUCK_CURRENT).value() == m_target) {
        // If he does stumble, his KILL_BOULDER for this slot calls rollOff(). No life countdown
        // starts either way.
        appBroadcast(events::Buck::STUMBLE_BUCK);
        return;
    }
    m_lifeClip->visible = true;
    m_lifeClip->setCurrentFrame(0);
    m_life = tween(m_juggler, m_lifeClip, *lifeSpan).frameTo(m_lifeClip->lastFrame()).onComplete([this] { rollOff(); });
}

void BuckBoulder::rollOff() {
    if (m_place != Place::PATH)
        return;
    m_place = Place::GONE;
    appBroadcast(events::BorderManager::GIVE_TRIGGER, m_target, SpacePoints::EMPTY);
    m_life.destroy();
    m_lifeClip->visible = false;
    m_move.destroy();
    // Goes on as far again as it came: with home at (0, 100) and the boulder at (0, 40), it heads
    // for (0, -20).
    m_move =
        tween(m_juggler, this, MOVE_TIME).moveTo(position() * 2 - home()).fadeTo(0).ease(Ease::OUT).onComplete([this] {
            visible = false;
        });
}

void BuckBoulder::comeBack() {
    if (m_place != Place::GONE)
        return;
    // Not GARDEN yet, so active() refuses hits until it has grown to full size.
    m_place = Place::RETURNING;
    setPosition(home());
    setScale(0);
    alpha = 1;
    visible = true;
    m_move.destroy();
    m_move = tween(m_juggler, this, MOVE_TIME).scaleTo(1).ease(Ease::OUT_BACK).onComplete([this] {
        m_place = Place::GARDEN;
    });
}

} // namespace jungle_book
