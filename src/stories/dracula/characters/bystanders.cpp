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
    addAnimation(RUN_OUT, scenery::clip(*this, stem + "run_" + FLEES[m_side], PIVOT));
    addAnimation(RUN_IN, scenery::clip(*this, stem + "run_" + WATCHES[m_side], PIVOT));
    setAnimation(IDLE, looping());
    addAppListener(events::Wolf::HOWL, [this] {
        if (m_active)
            playThenLoop(HOWL, IDLE);
    });
    addAppListener(events::Wolf::WOLF_HIDE, &Wolf::runOff);
    addAppListener(events::Wolf::WOLF_SHOW, &Wolf::comeBack);
}

// It waits unseen where it hid, and still puffs there when the bonus game comes and goes.
void Wolf::runOff() {
    if (!std::exchange(m_active, false))
        return;
    const Point hidingPlaces[] = {{0, m_place.y}, {Constants::GameWidth(), m_place.y}, {Constants::center().x, 0}};
    setAnimation(RUN_OUT, looping());
    m_run.destroy();
    m_run = tween(m_juggler, this, 1).moveTo(hidingPlaces[m_side]).fadeTo(0);
}

void Wolf::comeBack() {
    if (m_active)
        return;
    setAnimation(RUN_IN, looping());
    m_run.destroy();
    m_run = tween(m_juggler, this, 1).moveTo(m_place).fadeTo(1).onComplete([this] {
        setAnimation(IDLE, looping());
        m_active = true;
    });
}

void Dracula::awake() {
    ChapterCharacter::awake();
    addAnimation(IDLE, scenery::clip(*this, "b03_ch04_dracula_creep_", Point{54, 82}));
    addAnimation(INTO_FOG, scenery::clip(*this, "b03_ch04_dracula_fog_0", Point{82, 84}));
    appearAt(*POSITION, IDLE);
    // That animation stays the current one until he is back, so a cue in the meantime changes nothing.
    addAppListener(events::Dracula::SPAWN_ROSES,
                   [this] { setAnimation(INTO_FOG, {.onComplete = [this] { dissolve(); }}); });
}

void Dracula::dissolve() {
    constexpr double TIME_AWAY = 6;
    tween(m_juggler, this, FOG_FADE_TIME).fadeTo(0);
    scenery::pushOver(make<FxDraculaFog>(position()));
    delayCall(&Dracula::takeShape, TIME_AWAY);
}

void Dracula::takeShape() {
    setAnimation(IDLE, looping());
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
    setAnimation(THROWER_IDLE, looping());
    addAppListener(events::JonathanThrow::THROW, &JonathanThrow::throwFlasks);
}

void JonathanThrow::throwFlasks() {
    if (currentAnimation() == THROW)
        return;
    if (const int flasks = appBroadcast(events::BorderManager::CHECK_HOLY_WATER).valueOr(0); flasks > 0)
        playThenLoop(THROW, THROWER_IDLE, flasks);
}

} // namespace dracula
