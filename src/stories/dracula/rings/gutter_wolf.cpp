/*
 * Moves a wolf to and fro along a list of garden slots. The two states start its leap in and its
 * flight, while steps come from a broadcast and run between them. m_active says whether it can be
 * hit, and m_moveComplete whether it stands still and may step. Each step and each hit also
 * broadcasts the change of slot, so m_index has to match what was last announced.
 */
#include "stories/dracula/rings/gutter_wolf.h"

#include "events/meter_cues.h"
#include "services/constants.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace dracula {

// What depends on the edge of the garden that the wolf belongs to. jumpFrom is a place on the
// stage, but escape is an offset from wherever the wolf is when hit.
struct GutterWolf::Side {
    // The digit of a run's name, and its pivot.
    struct Run {
        int direction;
        Point pivot;
    };

    PerDevice<Point> jumpFrom;
    Point escape;
    // The first of each pair is for the way towards the path's first slot.
    Run idle[2];
    Run patrol[2];
    Run runAway;
    Run jump;
};

namespace {

constexpr std::string_view ANIMATION_IDLE_1 = "idle_1";
constexpr std::string_view ANIMATION_IDLE_2 = "idle_2";
constexpr std::string_view ANIMATION_PATROL_1 = "patrol_1";
constexpr std::string_view ANIMATION_PATROL_2 = "patrol_2";
// By the way it faces: the first towards the path's first slot.
constexpr std::string_view ANIMATION_IDLE[] = {ANIMATION_IDLE_1, ANIMATION_IDLE_2};
constexpr std::string_view ANIMATION_PATROL[] = {ANIMATION_PATROL_1, ANIMATION_PATROL_2};
constexpr std::string_view ANIMATION_RUN_AWAY = "run_away";
constexpr std::string_view ANIMATION_JUMP = "jump";

constexpr double LEAP_TIME = 0.53;
constexpr double STEP_TIME = 1;

constexpr GutterWolf::Side LEFT{.jumpFrom = {.phone = {-10, 720}, .tablet = {258, 503}},
                                .escape = {-100, 0},
                                .idle = {{6, {51, 56}}, {2, {53, 56}}},
                                .patrol = {{6, {57, 69}}, {2, {52, 70}}},
                                .runAway = {0, {54, 61}},
                                .jump = {4, {58, 64}}};
constexpr GutterWolf::Side TOP{.jumpFrom = {.phone = {590, 270}, .tablet = {722, 152}},
                               .escape = {0, -100},
                               .idle = {{0, {53, 56}}, {4, {51, 56}}},
                               .patrol = {{0, {52, 70}}, {4, {57, 69}}},
                               .runAway = {2, {54, 61}},
                               .jump = {0, {65, 63}}};
constexpr GutterWolf::Side RIGHT{.jumpFrom = {.phone = {650, 670}, .tablet = {776, 462}},
                                 .escape = {100, 0},
                                 .idle = {{2, {53, 56}}, {6, {51, 56}}},
                                 .patrol = {{2, {52, 70}}, {6, {57, 69}}},
                                 .runAway = {4, {54, 61}},
                                 .jump = {0, {65, 63}}};

// Slots 0 to 7 are on the left, 8 to 15 at the top, and those from 16 on the right. The result
// refers to a constant, so a wolf may keep the reference.
const GutterWolf::Side& sideOf(int gardenSlot) {
    constexpr int TOP_LEFT = 8;
    constexpr int TOP_RIGHT = 16;
    return gardenSlot < TOP_LEFT ? LEFT : gardenSlot < TOP_RIGHT ? TOP : RIGHT;
}

} // namespace

GutterWolf::GutterWolf(const Slot& slot) : GardenElement(slot), m_side(sideOf(slot.id)) {
    for (size_t i = 0; i < slot.argsArray.size(); ++i)
        m_path.push_back(slot.intArg(i));
    // A wolf whose own slot is not on its path stays where it lands, as it would have no place on the path to step
    // from.
    if (std::find(m_path.begin(), m_path.end(), slot.id) == m_path.end())
        m_path = {slot.id};
    // The find succeeds, as the path now holds the slot. Slot 5 with the arguments 3, 4, 5 starts
    // at index 2.
    m_index = m_startIndex = static_cast<int>(std::find(m_path.begin(), m_path.end(), slot.id) - m_path.begin());
}

void GutterWolf::awake() {
    GardenElement::awake();
    // The left side's first patrol run, for example, becomes "b03_ch01_wolf_board_run_6_".
    const auto addRun = [this](std::string_view id, const std::string& action, const Side::Run& run) {
        const std::string prefix = "b03_ch01_wolf_" + action + "_" + std::to_string(run.direction) + "_";
        addAnimation(id, scenery::clip(*this, prefix, run.pivot));
    };
    for (const int way : {0, 1}) {
        addRun(ANIMATION_IDLE[way], "board_idle", m_side.idle[way]);
        addRun(ANIMATION_PATROL[way], "board_run", m_side.patrol[way]);
    }
    addRun(ANIMATION_RUN_AWAY, "board_run", m_side.runAway);
    addRun(ANIMATION_JUMP, "jump", m_side.jump);
    visible = false;
    alpha = 0;

    addState(STATE_PATROL, [this] { leapIn(); });
    addState(STATE_HIDDEN, [this] { runAway(); });
    // It starts in neither: a meter fill leaps it in, also while it runs off, and while it patrols changes nothing.
    addAppListener(events::GutterWolf::BEGIN_PATROL, [this] { setState(STATE_PATROL); });
    addAppListener(events::GardenMovingElement::MOVING_ACTION, &GutterWolf::step);
}

void GutterWolf::leapIn() {
    m_active = true;
    // It may still be running off, and the end of that tween would hide the wolf after its return.
    m_juggler.removeTweens(this);
    m_moveComplete = false;
    visible = true;
    alpha = 0;
    setPosition(*m_side.jumpFrom);
    setAnimation(ANIMATION_JUMP);
    // x moves evenly while y slows down, which bends the leap into a curve.
    tween(m_juggler, this, LEAP_TIME).xTo(m_slot.x).fadeTo(1);
    tween(m_juggler, this, LEAP_TIME).yTo(m_slot.y).ease(Ease::OUT).onComplete([this] {
        // step() turns the direction round at either end of the path, so here it is set to point
        // off the path. From the last index +1 becomes -1; from index 0, -1 becomes +1.
        const bool atLast = m_index == std::ssize(m_path) - 1;
        m_direction = atLast ? 1 : -1;
        rest(!atLast);
    });
}

// A cue that comes during a leap or a step is dropped, not saved up. Nor does the wolf move when
// its own slot is among the targets, or when its path has a single slot.
void GutterWolf::step(const std::vector<int>& targets) {
    const int from = m_path[m_index];
    if (!m_active || !m_moveComplete || m_path.size() < 2 || std::count(targets.begin(), targets.end(), from) > 0)
        return;
    m_moveComplete = false;
    // With three slots the index runs 2, 1, 0, 1, 2 and never leaves the path.
    if (m_index == 0 || m_index == std::ssize(m_path) - 1)
        m_direction = -m_direction;
    m_index += m_direction;

    using namespace events::GardenManager;
    setAnimation(ANIMATION_PATROL[m_direction > 0], looping());
    tween(m_juggler, this, STEP_TIME)
        .moveTo(appBroadcast(GET_XY_SPOT, m_path[m_index]).valueOr(position()))
        .onComplete([this] { rest(m_direction > 0); });
    // Sent as the step begins, so the wolf already belongs to the new slot while it is still on
    // its way.
    appBroadcast(CHANGE_SLOT_POSITION, from, m_path[m_index]);
}

void GutterWolf::rest(bool facingLast) {
    setAnimation(ANIMATION_IDLE[facingLast], looping());
    m_moveComplete = true;
}

bool GutterWolf::doAction() {
    if (!std::exchange(m_active, false))
        return false;
    // Gives the slot back to the wolf's home. This needs the old index, so it comes before the
    // reset, which readies the next leap.
    appBroadcast(events::GardenManager::CHANGE_SLOT_POSITION, m_path[m_index], m_slot.id);
    m_index = m_startIndex;
    setState(STATE_HIDDEN);
    countGardenHit(*this);
    return true;
}

void GutterWolf::runAway() {
    // Drops a leap or step under way, whose end would call rest() and put the idle animation over
    // the run.
    m_juggler.removeTweens(this);
    scenery::starBurst(*this, position(), m_juggler);
    setAnimation(ANIMATION_RUN_AWAY, looping());
    tween(m_juggler, this, LEAP_TIME).moveTo(position() + m_side.escape).fadeTo(0).onComplete([this] {
        visible = false;
    });
}

} // namespace dracula
