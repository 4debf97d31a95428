/*
 * Walks a character slot by slot round a closed ring of points. m_moveCount holds the steps still
 * owed, and updateCharacter(), called on each game update, starts a step when one is owed and none
 * is under way. The step's tween ends in arrive(), which reports the slot, takes one off the count
 * and so clears the way for the next step. m_current names the slot being walked to from the
 * moment a step starts, and goIdle() can cut a step short, to be finished later.
 */
#include "border/border_character.h"

#include "events/border.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/objective_manager.h"
#include "models/level/space_points.h"
#include "ui/effects/fx_burst.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace {

// The share of a single step's time that a step of a long walk comes down to.
constexpr double QUICKEST_SHARE = 0.3;
constexpr double PUFF_TIME = 0.3;

// In the order of the directions' indices.
constexpr std::pair<std::string_view, int> HEADINGS[] = {
    {BorderCharacter::DIRECTION_LEFT, 180}, {BorderCharacter::DIRECTION_UPLEFT, 135},
    {BorderCharacter::DIRECTION_UP, 90},    {BorderCharacter::DIRECTION_UPRIGHT, 45},
    {BorderCharacter::DIRECTION_RIGHT, 0},  {BorderCharacter::DIRECTION_DOWNRIGHT, 315},
    {BorderCharacter::DIRECTION_DOWN, 270}, {BorderCharacter::DIRECTION_DOWNLEFT, 225},
};

} // namespace

// The list is reused in turn, so a single prefix serves all eight directions, and it must not be
// empty. The first "{}" becomes the direction's index: with the one prefix "walk_{}", direction 3
// gives "walk_3".
std::string WalkerAnimation::prefixFor(size_t direction) const {
    std::string prefix = prefixes[direction % prefixes.size()];
    if (const size_t gap = prefix.find("{}"); gap != std::string::npos)
        prefix.replace(gap, 2, std::to_string(direction));
    return prefix;
}

BorderCharacter::BorderCharacter(WalkerLook look)
    : MovingAnimatedComponent(Level::juggler()), m_look(std::move(look)) {}

// The order matters: placeOn() ignores any slot until the path is filled, and the idle animation
// has to be registered before it is set. Listeners come last, so events meet a walker that is
// already placed.
void BorderCharacter::awake() {
    MovingAnimatedComponent::awake();
    populatePathPoints();
    addAnimations();
    placeOn(m_look.startSlot);
    setDirection(DIRECTION_DOWN);
    setAnimation(ANIMATION_IDLE, looping());
    appear();
    initListeners();
}

void BorderCharacter::populatePathPoints() {
    const SpacePoints* rings = appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull();
    // Without the rings the path stays empty, and the walker just idles: updateCharacter() and
    // targetSlot() both check for that.
    if (!rings)
        return;
    for (const Slot& slot : (m_look.walksGarden ? rings->gardenSpace : rings->borderSpace).slot) {
        m_pathPoints.emplace_back(slot.x, slot.y);
        // Kept parallel to m_pathPoints, so one slot number indexes both.
        m_hopSlots.push_back(slot.isHop());
    }
}

void BorderCharacter::addAnimations() {
    for (const auto& [suffix, degrees] : HEADINGS)
        addDirection(suffix, degrees);
    for (const WalkerAnimation& kind : m_look.animations)
        addWalkerAnimation(kind);
}

void BorderCharacter::addWalkerAnimation(const WalkerAnimation& kind) {
    for (size_t direction = 0; direction < std::size(HEADINGS); ++direction) {
        addDirectionalAnimation(kind.id,
                                scenery::clip(*this, kind.prefixFor(direction), kind.pivotFor(direction), kind.fps),
                                HEADINGS[direction].first);
    }
}

void BorderCharacter::appear() {
    scenery::popIn(*this, m_look.scale);
}

void BorderCharacter::initListeners() {
    using namespace events::BorderCharacter;
    addAppListener(events::Game::UPDATE, &BorderCharacter::updateCharacter);
    addAppListener(ADD_TARGET_POSITION, [this](int steps) { addTargetPosition(std::max(steps, 0)); });
    addAppListener(SET_FREE, &BorderCharacter::moveToNextPosition);
    addAppListener(SET_TARGET_POSITION, &BorderCharacter::setTargetPosition);
    addAppListener(SHOW, [this](std::optional<bool> poof) { show(poof.value_or(true)); });
    addAppListener(HIDE, [this](std::optional<bool> poof) { hide(poof.value_or(true)); });

    addAppListener(IS_STOPPED, &BorderCharacter::isStopped);
    addAppListener(GET_CHARACTER, [this] { return this; });
    addAppListener(GET_CURRENT, [this] { return m_current; });
    addAppListener(GET_CURRENT_POSITION, [this] { return m_current; });
    addAppListener(GET_MOVE_COUNT, [this] { return m_moveCount; });
    addAppListener(GET_TIME_SCALE, [this] { return timeScale(); });
    addAppListener(GET_PATH_LENGTH, [this] { return pathLength(); });
    addAppListener(GET_TARGET, [this] { return targetSlot(); });
    // The slot is worked out even for an empty path, where targetSlot() returns m_current without
    // dividing by the length. The point is read only once the length is known to be above 0.
    addAppListener(GET_TARGET_POSTION, [this] {
        const int target = targetSlot();
        return pathLength() > 0 ? std::optional(std::pair(m_pathPoints[target], target)) : std::nullopt;
    });
    addAppListener(GET_PATH_POSTION, [this](int slot) {
        return slot >= 0 && slot < pathLength() ? std::optional(m_pathPoints[slot]) : std::nullopt;
    });
}

// On a ring of 20 slots, a walker resting on 18 with 4 steps owed will end on (18 + 4) % 20 = 2.
// Once the first step has begun, m_current is 19 and the count is still 4, so one is taken off:
// (19 + 3) % 20 is 2 again.
int BorderCharacter::targetSlot() const {
    // A step under way, or cut short, already has its slot in m_current: counted again, it would name a slot beyond
    // the walker's last.
    const bool onTheWay = !m_moveComplete || m_stepCutShort;
    const int ahead = m_moveCount - (onTheWay && m_moveCount > 0 ? 1 : 0);
    return pathLength() > 0 ? (m_current + ahead) % pathLength() : m_current;
}

void BorderCharacter::updateCharacter() {
    using namespace events::ChapterState;
    if (appBroadcast(IS_PAUSED))
        return;
    // The empty path has to be caught here, since a step would index the empty lists and divide by
    // their length of 0.
    if (m_moveCount == 0 || m_pathPoints.empty() || appBroadcast(GET_SCRUMBLE_ACTIVE) ||
        appBroadcast(IS_GAME_FINISHED)) {
        if (!m_isIdle)
            goIdle();
    } else if (m_moveComplete) {
        moveCharacterToNextLocation();
    }
}

void BorderCharacter::goIdle() {
    // Worked out before the tween is destroyed, as it asks whether one is there. An earlier cut is
    // remembered as long as steps are owed; with none owed, there is nothing to finish.
    m_stepCutShort = m_moveCount > 0 && (m_stepCutShort || m_moveTween);
    m_moveTween.destroy();
    m_moveComplete = m_isIdle = true;
    m_velocity = 0;
    setTimeScale(1);
    setAnimation(ANIMATION_IDLE, looping());
}

// VELOCITY is used as a step's duration, so a larger value means a slower walk. When speed is
// scaled, the last step takes all of it and one with 7 steps owed takes 0.3 + 0.7 / 7 = 0.4 of it,
// so a long walk starts fast and slows towards its end. The max() keeps a count of 0 from
// dividing.
double BorderCharacter::stepDuration() const {
    if constexpr (!SCALE_SPEED)
        return VELOCITY;
    return VELOCITY * (QUICKEST_SHARE + (1 - QUICKEST_SHARE) / std::max(m_moveCount, 1));
}

void BorderCharacter::moveCharacterToNextLocation() {
    m_moveTween.destroy();
    m_moveComplete = m_isIdle = false;
    bool hops = false;
    // A step that was cut short on its way to slot 5 already has m_current at 5, so it must not
    // advance again: the walker would skip 5 and its events. Reading the flag also clears it, so
    // the step after this one advances as usual.
    if (!std::exchange(m_stepCutShort, false)) {
        // A walker that has no hop drawn walks off a hop slot, rather than showing no picture for the step.
        hops = m_hopSlots[m_current] && animation(std::string(ANIMATION_HOP).append(DIRECTION_DOWN));
        // Moves on only after the hop test, which asks about the slot being left. The last slot
        // leads back to 0.
        m_current = (m_current + 1) % pathLength();
    }

    const Point goal = m_pathPoints[m_current];
    m_velocity = stepDuration();
    setTimeScale(m_velocity);
    // Measured from where the walker stands, not from a slot, so a resumed step also faces its
    // goal.
    setDirectionBasedOnAngle(getAngle(position(), goal));
    if (hops)
        setAnimation(ANIMATION_HOP);
    else
        setAnimation(ANIMATION_WALK, looping());
    m_moveTween = tween(m_juggler, this, m_velocity).moveTo(goal).onComplete([this] { arrive(); });
    processStepOffEvents();
}

void BorderCharacter::arrive() {
    // Listeners are told while the step still counts as under way, so a target they ask for comes
    // out right. They may also change the count, hence the max() below.
    processStepOnEvents();
    m_moveCount = std::max(m_moveCount - 1, 0);
    m_moveComplete = true;
}

void BorderCharacter::processStepOnEvents() {
    appBroadcast(events::BorderManager::CHECK_SLOT, m_current);
    appBroadcast(events::BorderCoinManager::CHECK_COIN, m_current);
    // Slot 0 closes a round only when it is walked onto; placeOn() does not come through here.
    if (m_current == 0)
        appBroadcast(events::ObjectiveManager::BORDER_ROUND);
    appBroadcast(events::ObjectiveManager::BORDER_STEPS);
}

// The handle is kept, so resumeMovment() can put the same tween back. Meanwhile m_moveComplete
// stays false, which stops updateCharacter() from starting another step.
void BorderCharacter::pauseMovement() {
    if (m_moveTween)
        m_juggler.remove(m_moveTween);
}

void BorderCharacter::resumeMovment() {
    if (m_moveTween)
        m_juggler.add(m_moveTween.get());
}

// A slot outside the path is ignored. Steps still owed are kept and go on from the new slot; the
// cut-short mark is cleared, or the next step would aim at the slot the walker already stands on.
void BorderCharacter::placeOn(int slot) {
    if (slot < 0 || slot >= pathLength())
        return;
    m_moveTween.destroy();
    m_moveComplete = true;
    m_stepCutShort = false;
    m_current = slot;
    setPathPosition(slot);
}

void BorderCharacter::show(bool poof) {
    if (poof)
        puff();
    visible = true;
}

void BorderCharacter::hide(bool poof) {
    if (poof)
        puff();
    // Only the picture goes: updateCharacter() does not look at this flag, so owed steps are still
    // walked and reported.
    visible = false;
}

void BorderCharacter::puff() {
    scenery::pushOver(make<FxBurst>(position(), "fx_character_poof", "B_WSwirl_light", PUFF_TIME));
}
