/*
 * Runs a story item's cycle: it pops in, a walker's arrival collects and fades it, and a comeback
 * drops it in from above. The landing ends in returnToOriginalParent(), which may collect it again
 * at once. m_picked is the gate throughout: while it is set, arrivals do nothing. Collecting
 * starts no respawn by itself; that takes scheduleRespawn().
 */
#include "border/border_item.h"

#include "events/objective_manager.h"
#include "ui/stage/scenery.h"

namespace {

constexpr double INTRO_TIME = 1;
constexpr double RESPAWN_TIME = 5;

} // namespace

void BorderItem::doAction() {
    if (m_picked || !isReady())
        return;
    scenery::playSfx(QVRSoundManager::SFX_PICKUP_1);
    leave();
}

void BorderItem::leave() {
    collect();
    fadeOut();
}

bool BorderItem::recall(int, bool) {
    return false;
}

void BorderItem::awake() {
    BorderComponent::awake();
    setPosition(m_startPos);
    setScale(0);
    // Also needed by an item that is hidden just below: spawnAgain() leaves the scale alone, so
    // without this it would drop in at scale 0.
    scaleIntro();
    if (isUnderWalker()) {
        visible = false;
        replaceDelayCall(Level::juggler(), &BorderItem::spawnAgain, RETRY_TIME);
    }
    if (m_start == Start::ABSENT)
        startAbsent();
}

double BorderItem::restingScale() const {
    return scenery::STANDING_SCALE;
}

void BorderItem::scaleIntro() {
    tween(defaultJuggler(), this, INTRO_TIME).scaleTo(restingScale()).ease(Ease::OUT_BOUNCE);
}

// Leaves the start rule alone: an item under the walker at the start drops in all the same.
void BorderItem::startAbsent() {
    visible = m_picked = true;
    alpha = 0;
}

void BorderItem::collect() {
    m_transition.destroy();
    m_picked = true;
    sparkle();
    appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
    checkScore();
}

void BorderItem::fadeOut(double seconds, Ease ease, bool thenHide) {
    m_transition.destroy();
    m_transition = &tween(Level::juggler(), this, seconds).fadeTo(0).ease(ease).onComplete([this, thenHide] {
        if (thenHide)
            visible = false;
    });
}

void BorderItem::scheduleRespawn() {
    replaceDelayCall(Level::juggler(), &BorderItem::autoSpawnAgain, RESPAWN_TIME);
}

void BorderItem::cancelRespawn() {
    killDelayCallCustomJuggler(Level::juggler(), &BorderItem::autoSpawnAgain);
    killDelayCallCustomJuggler(Level::juggler(), &BorderItem::spawnAgain);
}

void BorderItem::autoSpawnAgain() {
    // The first check comes after 5 seconds, then one every 3 while the walker is within one slot
    // or there is none.
    if (isWalkerAway()) {
        cancelRespawn();
        spawnAgain();
        return;
    }
    visible = false;
    m_picked = true;
    replaceDelayCall(Level::juggler(), &BorderItem::autoSpawnAgain, RETRY_TIME);
}

void BorderItem::reappear() {
    // A fade left running would take alpha back to 0 and, with thenHide, hide the item just
    // brought back.
    m_transition.destroy();
    visible = true;
    alpha = 1;
    m_picked = false;
}

void BorderItem::spawnAgain() {
    reappear();
    dropIn().onComplete([this] { returnToOriginalParent(); });
    scenery::pushOver(this);
}

void BorderItem::returnToOriginalParent() {
    rejoinElements();
    if (isUnderWalker())
        doAction();
}

void BorderItem::checkScore() {
    if (m_picked)
        scenery::awardScore(*this, m_score);
}
