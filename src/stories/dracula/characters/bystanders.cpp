/*
 * Sets up the figures beside the board as state machines: awake ties each state to an animation or
 * a method, enters the resting state, and lets broadcast events switch states from then on. A
 * howl, a throw, a return or a spell as fog finds its own way back to rest, through the end of an
 * animation or tween or through a delayed call. A wolf that has run off instead waits hidden for
 * another event. Movement and fading are tweens on the character's juggler, apart from the state
 * itself.
 */
#include "stories/dracula/characters/bystanders.h"

#include "events/border.h"
#include "stories/dracula/cues.h"
#include "stories/dracula/weather.h"
#include "ui/stage/scenery.h"

namespace dracula {
namespace {

constexpr std::string_view IDLE = "animation_idle";
constexpr std::string_view HOWL = "animation_howl";
constexpr std::string_view RUN_OUT = "animation_run_out";
constexpr std::string_view RUN_IN = "animation_run_in";
constexpr std::string_view INTO_FOG = "animation_into_fog";
constexpr std::string_view THROWER_IDLE = "JonathanThrow.ANIMATION_IDLE";
constexpr std::string_view THROW = "JonathanThrow.ANIMATION_THROW";

constexpr double FOG_FADE_TIME = 0.35;

} // namespace

// Keeps the starting place apart from the position, because running off changes the position and
// comeBack needs the way home.
Wolf::Wolf(Point at, Side side) : m_side(side), m_place(at) {
    setPosition(at);
    setScale(side == TOP ? 1.5 : 1);
}

void Wolf::awake() {
    constexpr Point PIVOT{52, 68};
    // By side, the directions in which it watches the board and flees from it.
    constexpr const char* WATCHES[] = {"4_", "0_", "6_"};
    constexpr const char* FLEES[] = {"0_", "4_", "2_"};

    ChapterCharacter::awake();
    const std::string stem = "b03_ch01_wolf_board_";
    addAnimation(IDLE, scenery::clip(*this, stem + "idle_" + WATCHES[m_side], PIVOT));
    addAnimation(HOWL, scenery::clip(*this, stem + "howl_" + WATCHES[m_side], PIVOT));
    // The run out faces away from the board and the run in towards it again. A TOP wolf, index 2,
    // howls with "howl_6_", flees with "run_2_" and returns with "run_6_".
    addAnimation(RUN_OUT, scenery::clip(*this, stem + "run_" + FLEES[m_side], PIVOT));
    addAnimation(RUN_IN, scenery::clip(*this, stem + "run_" + WATCHES[m_side], PIVOT));
    addState(STATE_IDLE, [this] { setAnimation(IDLE, looping()); });
    addState(STATE_HOWL, [this] { setAnimation(HOWL, {.onComplete = [this] { setState(STATE_IDLE); }}); });
    addState(STATE_RUN_OUT, [this] { runOff(); });
    addState(STATE_RUN_IN, [this] { comeBack(); });
    setState(STATE_IDLE);
    addAppListener(events::Wolf::HOWL, [this] {
        // A howl counts only at rest, so it neither restarts one under way nor breaks into a run.
        if (currentState() == STATE_IDLE)
            setState(STATE_HOWL);
    });
    addAppListener(events::Wolf::WOLF_HIDE, [this] {
        // False during both runs and while hidden, so a hide that comes then is ignored.
        if (active())
            setState(STATE_RUN_OUT);
    });
    addAppListener(events::Wolf::WOLF_SHOW, [this] {
        // This also turns round a wolf that is still on its way out.
        if (!active())
            setState(STATE_RUN_IN);
    });
}

// It waits unseen where it hid, and still puffs there when the bonus game comes and goes.
void Wolf::runOff() {
    // Indexed by Side, so the order must follow the enum. A LEFT wolf placed at y 200 ends at {0,
    // 200}; a TOP one ends at the middle of the upper edge, whatever its own x.
    const Point hidingPlaces[] = {{0, m_place.y}, {Constants::GameWidth(), m_place.y}, {Constants::center().x, 0}};
    setAnimation(RUN_OUT, looping());
    m_run.destroy();
    m_run = tween(m_juggler, this, 1).moveTo(hidingPlaces[m_side]).fadeTo(0);
}

void Wolf::comeBack() {
    setAnimation(RUN_IN, looping());
    // The run out may still be going, and two tweens would pull the wolf opposite ways. Idle is
    // set only when the new one ends, which makes the wolf active() again.
    m_run.destroy();
    m_run = tween(m_juggler, this, 1).moveTo(m_place).fadeTo(1).onComplete([this] { setState(STATE_IDLE); });
}

void Dracula::awake() {
    ChapterCharacter::awake();
    addAnimation(IDLE, scenery::clip(*this, "b03_ch04_dracula_creep_", Point{54, 82}));
    addAnimation(INTO_FOG, scenery::clip(*this, "b03_ch04_dracula_fog_0", Point{82, 84}));
    addState(STATE_CREEP, [this] { setAnimation(IDLE, looping()); });
    addState(STATE_INTO_FOG, [this] { setAnimation(INTO_FOG, {.onComplete = [this] { dissolve(); }}); });
    appearAt(*POSITION, IDLE);
    setState(STATE_CREEP);
    // He stays in the fog until he is back, so a cue in the meantime changes nothing.
    addAppListener(events::Dracula::SPAWN_ROSES, [this] { setState(STATE_INTO_FOG); });
}

// Runs when the fog animation ends. The time away starts together with the fade, so of the 6
// seconds he is fully gone for about 5.65.
void Dracula::dissolve() {
    constexpr double TIME_AWAY = 6;
    tween(m_juggler, this, FOG_FADE_TIME).fadeTo(0);
    scenery::pushOver(make<FxDraculaFog>(position()));
    delayCall(&Dracula::takeShape, TIME_AWAY);
}

void Dracula::takeShape() {
    setState(STATE_CREEP);
    // Has to come before the new tween, which it would otherwise remove as well.
    m_juggler.removeTweens(this);
    tween(m_juggler, this, FOG_FADE_TIME).fadeTo(1).scaleTo(1);
}

void JonathanThrow::awake() {
    struct Run {
        std::string_view prefix;
        Point pivot;
    };
    constexpr PerDevice<Run> WAITING{.phone = {"b03_ch06_jonathanharker_idle", {27, 69}},
                                     .tablet = {"b03_ch06_jonathanharker_idle_left", {43, 68}}};
    constexpr PerDevice<Run> THROWING{.phone = {"b03_ch06_jonathanharker_throw_down", {33, 69}},
                                      .tablet = {"b03_ch06_jonathanharker_throw", {58, 68}}};

    ChapterCharacter::awake();
    addAnimation(THROWER_IDLE, scenery::clip(*this, (*WAITING).prefix, (*WAITING).pivot));
    addAnimation(THROW, scenery::clip(*this, (*THROWING).prefix, (*THROWING).pivot));
    setPosition(*POSITION);
    setScale(1.1);
    addState(STATE_IDLE, [this] { setAnimation(THROWER_IDLE, looping()); });
    addState(STATE_THROW, [this] { throwFlasks(); });
    setState(STATE_IDLE);
    addAppListener(events::JonathanThrow::THROW, [this] { setState(STATE_THROW); });
}

// One throw for each flask that flies back.
void JonathanThrow::throwFlasks() {
    const int flasks = appBroadcast(events::BorderManager::CHECK_HOLY_WATER).valueOr(0);
    // No answer counts as no flasks. The state must then be left here, since no throw animation is
    // started whose end would do it.
    if (flasks <= 0) {
        setState(STATE_IDLE);
        return;
    }
    setAnimation(THROW, {.repeat = flasks, .onComplete = [this] { setState(STATE_IDLE); }});
}

} // namespace dracula
