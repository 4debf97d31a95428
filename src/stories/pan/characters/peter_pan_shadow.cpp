#include "stories/pan/characters/peter_pan_shadow.h"

#include "core/animation/moving_animated_component.h"
#include "engine/runtime.h"
#include "events/border.h"
#include "models/level/space_points.h"
#include "stories/pan/characters/pivots.h"
#include "stories/pan/cues.h"
#include "stories/pan/staging.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pan {
namespace {

constexpr std::string_view IDLE = "PeterPanShadow.IDLE";
constexpr std::string_view DAZED = "PeterPanShadow.DAZED";
constexpr int DIRECTIONS = 8;

// By direction, 0 left and the rest clockwise.
constexpr std::string_view FLIGHTS[DIRECTIONS] = {"PeterPanShadow.WALK_LEFT",  "PeterPanShadow.WALK_UPLEFT",
                                                  "PeterPanShadow.WALK_UP",    "PeterPanShadow.WALK_UPRIGHT",
                                                  "PeterPanShadow.WALK_RIGHT", "PeterPanShadow.WALK_DOWNRIGHT",
                                                  "PeterPanShadow.WALK_DOWN",  "PeterPanShadow.WALK_DOWNLEFT"};

std::string flightFrames(int direction) {
    return "b04ch00_PeterPan_shadow_fly_" + std::to_string(direction) + "_";
}

// 0 is left, and the others follow clockwise: whole degrees of travel, counted from leftward through up.
int directionOf(Point from, Point to) {
    if (from == to)
        return 0;
    const double fromLeft = 180 - std::atan2(from.y - to.y, to.x - from.x) * 180 / PI;
    return static_cast<int>(std::lround(std::trunc(fromLeft) / 45.0)) % DIRECTIONS;
}

// A third of the time that a walker with so many steps to go would take. The steps to go are reckoned from the slot
// numbers alone, whichever way round the stand lies.
double legTime(int current, int stand, int slots) {
    const int apart = std::abs(stand - current);
    const int stepsToGo = current + apart >= slots ? slots + apart - current : apart;
    return (0.3 + 0.7 / std::max(stepsToGo, 1)) / 3;
}

Point borderPoint(int slot) {
    return appBroadcast(events::BorderCharacter::GET_PATH_POSTION, slot).valueOr(Point{});
}

} // namespace

void PeterPanShadow::awake() {
    ChapterCharacter::awake();
    addAnimation(IDLE, scenery::clip(*this, "b04ch00_PeterPan_shadow_idle_6_", pivots::SHADOW_IDLE));
    addAnimation(DAZED, scenery::clip(*this, "b04ch01_PeterPan_Shadow_dazed", pivots::SHADOW_DAZED));
    for (int direction = 0; direction < DIRECTIONS; ++direction)
        addAnimation(FLIGHTS[direction], scenery::clip(*this, flightFrames(direction), pivots::SHADOW_FLY[direction]));
    m_daze = make<Daze>(*this);
    appearAt(position(), IDLE, scenery::STANDING_SCALE);
    listen();
}

void PeterPanShadow::listen() {
    runtime().frame.connect(this, [this] { onFrame(); });
    addAppListener(events::PeterPanShadow::GET_CURRENT, [this] { return m_current; });
    addAppListener(events::PeterPanShadow::IS_DAZED, [this] { return m_state == STATE_DAZED; });

    addAppListener(events::PeterPan::PAN_MOVE, [this](Point to, double seconds) {
        if (m_state == STATE_FOLLOW)
            flyTo(to, seconds);
    });
    addAppListener(events::PeterPan::PAN_IDLE, [this] {
        if (m_state == STATE_FOLLOW)
            setAnimation(IDLE, looping());
    });
    addAppListener(events::NightStand::DAZE_SHADOW, [this] {
        if (m_state == STATE_HIDDING)
            fallOut().run(*this);
    });
    m_daze->woreOff.connect(this, [this] {
        if (!m_atPetersFeet)
            checkCaught();
        if (m_state == STATE_DAZED || m_atPetersFeet)
            runAway();
    });

    addAppListener(events::PeterPan::FIGHT_START, [this] {
        if (m_state == STATE_CAUGHT)
            tween(m_juggler, this, 0.1).scaleTo(0);
    });
    addAppListener(events::PeterPan::FIGHT_COMPLETE, [this] {
        if (m_state != STATE_CAUGHT)
            return;
        setScale(1);
        replaceDelayCall(m_juggler, &PeterPanShadow::runAway, 0.25);
    });
}

void PeterPanShadow::onFrame() {
    // The layer has just been sorted, and a shadow belongs under everything.
    if (m_state == STATE_FOLLOW)
        parent()->addChildAt(this, 0);
    checkCaught();
}

void PeterPanShadow::runAway() {
    m_atPetersFeet = false;
    if (!m_nightStandIds)
        m_nightStandIds.emplace(SpacePoints::NIGHT_STAND);
    if (m_nightStandIds->size() > 0)
        flyToStand().run(*this);
}

Tween& PeterPanShadow::flyTo(Point point, double seconds) {
    setAnimation(FLIGHTS[directionOf(position(), point)], looping());
    m_followTween.destroy();
    m_followTween = tween(m_juggler, this, seconds).moveTo(point);
    return *m_followTween;
}

Script PeterPanShadow::flyToStand() {
    m_state = STATE_HIDE;
    const Hideout& stand = m_nightStandIds->chooseNext();
    const int slots = appBroadcast(events::BorderCharacter::GET_PATH_LENGTH).valueOr(1);
    for (m_current = (m_current + 1) % slots; m_current != stand.borderSlot; m_current = (m_current + 1) % slots)
        co_await flyTo(borderPoint(m_current), legTime(m_current, stand.borderSlot, slots));
    co_await flyTo(stand.point, 0.3).ease(Ease::OUT);

    m_state = STATE_HIDDING;
    visible = false;
    appBroadcast(events::NightStand::HIDE_SHADOW.at(stand.gardenSlot));
}

Script PeterPanShadow::fallOut() {
    constexpr double HEIGHT = 25;

    m_state = STATE_DAZED;
    visible = true;
    setAnimation(DAZED, looping());
    // Peter grabs only a shadow that he steps onto. Knocked out onto his slot, it is caught but not his: it lies out
    // its five moves there and then flies off to hide, and it counts for nothing.
    m_atPetersFeet = scenery::walkerSlot() == m_current;
    const Point landing = borderPoint(m_current);
    co_await arc(*this, landing, (y + landing.y) / 2 - HEIGHT, 0.25, Ease::OUT_BOUNCE);
    if (m_state == STATE_DAZED || m_atPetersFeet)
        m_daze->start();
}

void PeterPanShadow::checkCaught() {
    if (m_state != STATE_DAZED || scenery::walkerSlot() != m_current)
        return;
    m_state = STATE_CAUGHT;
    m_daze->stop();
}

} // namespace pan
