/*
 * Drives the road companions as animated stage figures. Scarecrow and Tinman are state machines:
 * awake registers runs and states, and afterwards events, finished animations and timers move them
 * from one state to the next. Stuffing the Scarecrow brings crows, whose landing starts an attack
 * that ends with him empty. Oil takes the Tinman through his fill states to a dance, a chop and
 * the rain that rusts him again. The Lion has just a loop and a look, and the tiger eyes blink on
 * a timer that sets itself again.
 */
#include "stories/oz/characters/companions.h"

#include "engine/random.h"
#include "events/chapter_state.h"
#include "events/garden.h"
#include "stories/oz/cues.h"
#include "ui/stage/scenery.h"

namespace oz {
namespace {

using Sound = QVRSoundManager;

constexpr std::string_view STATE_SLEEP = "state_sleep";
constexpr std::string_view STATE_FULL = "state_full";

namespace scarecrow {

constexpr std::string_view ATTACKED = "animation_attacked";
constexpr std::string_view FILL = "animation_fill";
constexpr std::string_view FULL = "animation_full";

constexpr std::string_view STATE_FILL1 = "state_fill1";
constexpr std::string_view STATE_FILL2 = "state_fill2";
constexpr std::string_view STATE_FILL3 = "state_fill3";
constexpr std::string_view STATE_ATTACKED = "state_attacked";
constexpr std::string_view STATE_END = "state_end";

// Frames of the fill animation.
constexpr int EMPTY = 0, LIMP = 5, PLUMP = 9, STUFFED = 13;

// Each arriving crow enters the attacked state as it lands, so one swarm asks for that state
// twelve times. The code that the state runs has to bear repetition.
constexpr int ARRIVING_CROWS = 12;
constexpr int LEAVING_CROWS = 5;
constexpr double ATTACK_TIME = 4;

// Beyond the left edge, the top left, the top right or the right edge.
Point beyondStage(int side) {
    // The right edge is read from the game's width, while the left and top bounds are fixed
    // numbers. Any side other than 0 to 2 counts as the right edge.
    const double right = Constants::GameWidth();
    switch (side) {
    case 0:
        return {-100, randomReal(0, 300)};
    case 1:
        return {randomReal(10, 510), -100};
    case 2:
        return {right - randomReal(0, 100), -100};
    default:
        return {right + 50, randomReal(0, 50)};
    }
}

} // namespace scarecrow

namespace tinman {

constexpr std::string_view FILL = "animation.fill";
constexpr std::string_view DANCE = "animation.dance";
constexpr std::string_view CHOP = "animation.chop";

constexpr std::string_view STATE_DANCE = "state_dance";
constexpr std::string_view STATE_CHOP = "state_chop";
constexpr std::string_view STATE_RAIN = "state_rain";

// Frames of the fill animation.
constexpr int CLEAN = 0, SPECKLED = 2, RUSTED = 9;

// Each can of oil takes him a state on, with the frames that it clears.
struct Oiling {
    std::string_view from;
    std::string_view to;
    FrameRange frames;
};
// The rows form a chain in which each one starts from the state and frame where the row before
// ended: 9 to 8, 8 to 6, 6 to 4, 4 to 2. The last row has no frames, because the full state plays
// 2 to 0 itself.
constexpr Oiling OILINGS[] = {{STATE_SLEEP, "state_fill1", {RUSTED, 8}},
                              {"state_fill1", "state_fill2", {8, 6}},
                              {"state_fill2", "state_fill3", {6, 4}},
                              {"state_fill3", "state_fill4", {4, SPECKLED}},
                              {"state_fill4", STATE_FULL, {}}};

} // namespace tinman

constexpr std::string_view LION_LOOP = "animation_loop";
constexpr std::string_view LION_LOOK = "animation_look";

} // namespace

// Each axis varies on its own by up to 30: on phones x lies between 290 and 350, and y between 145
// and 205.
Point Scarecrow::perch() {
    constexpr double SPREAD = 30;
    return *POSITION + Point{randomReal(-SPREAD, SPREAD), randomReal(-SPREAD, SPREAD)};
}

void Scarecrow::awake() {
    using namespace scarecrow;
    ChapterCharacter::awake();
    addRun(ATTACKED, "scarecrow_attackloop");
    addRun(FILL, "scarecrow_emptyfill");
    addRun(FULL, "scarecrow_fullloop");
    m_swarm = addChild(scenery::clip(*this, "crow_swarm_", Point{}));
    m_swarm->setPosition(-10, -10);
    m_strawAndFeathers = addChild(scenery::clip(*this, "straw_and_feathers", Point{}));
    m_strawAndFeathers->y = 20;
    // Hides both clips before he appears. They become visible only when an attack begins.
    showSwarm(false);

    addState(STATE_SLEEP, [this] { setAnimationFrame(FILL, EMPTY); });
    addState(STATE_FILL1, [this] { setAnimation(FILL, {.range = FrameRange{EMPTY, LIMP}}); });
    addState(STATE_FILL2, [this] { setAnimation(FILL, {.range = FrameRange{LIMP, PLUMP}}); });
    addState(STATE_FILL3, [this] { fillUp(); });
    addState(STATE_FULL, [this] { drawCrows(); });
    addState(STATE_ATTACKED, [this] { suffer(); });
    addState(STATE_END, [this] { emptyOut(); });

    setPivot(63, 118);
    appearAt(*POSITION, FILL, scenery::STANDING_SCALE);
    setState(STATE_FILL1);
    addAppListener(events::Scarecrow::CALL_SWARM, [this] { setState(STATE_FILL3); });
    addAppListener(events::Scarecrow::INCREMENT_FILL, [this] {
        // The index is the new fill count. After 3 the remainder brings it back to 0, which shows
        // him empty again.
        constexpr std::string_view BY_FILL[] = {STATE_SLEEP, STATE_FILL1, STATE_FILL2, STATE_FILL3};
        m_fill = (m_fill + 1) % std::size(BY_FILL);
        setState(BY_FILL[m_fill]);
    });
}

void Scarecrow::fillUp() {
    using namespace scarecrow;
    // The end of an attack that this interrupts would cut the new one short.
    killDelayCallCustomJuggler(m_juggler, &Scarecrow::endAttack);
    // Plays frames 9 to 13, and the full state follows only when they have run out, so the crows
    // set off once he is stuffed.
    setAnimation(FILL, {.range = FrameRange{PLUMP, STUFFED}, .onComplete = [this] { setState(STATE_FULL); }});
}

void Scarecrow::drawCrows() {
    setAnimation(scarecrow::FULL, looping());
    for (int i = 0; i < scarecrow::ARRIVING_CROWS; ++i)
        flyCrow(true);
}

void Scarecrow::suffer() {
    setAnimation(scarecrow::ATTACKED, looping());
    delayCall(&Scarecrow::cry, 0.3);
    showSwarm(true);
    // Replacing the call keeps a single end pending: when a later crow runs this again, the four
    // seconds start afresh instead of a second end being added.
    replaceDelayCall(m_juggler, &Scarecrow::endAttack, scarecrow::ATTACK_TIME);
}

void Scarecrow::cry() {
    scenery::playSfx(Sound::SFX_SCARECROW_ATTACKED);
}

void Scarecrow::endAttack() {
    setState(scarecrow::STATE_END);
}

// Undoes the attack: the garden is told to return its crows, five crows fly off, and the fill
// frames run from 13 back to 0 before he sleeps. The swarm clips vanish at once, without waiting
// for that.
void Scarecrow::emptyOut() {
    using namespace scarecrow;
    appBroadcast(events::GardenManager::RETURN_CROWS);
    for (int i = 0; i < LEAVING_CROWS; ++i)
        flyCrow(false);
    setAnimation(FILL, {.range = FrameRange{STUFFED, EMPTY}, .onComplete = [this] { setState(STATE_SLEEP); }});
    showSwarm(false);
}

void Scarecrow::showSwarm(bool shown) {
    // They loop on the level clock only while the crows attack.
    for (MovieClip* clip : {m_swarm, m_strawAndFeathers}) {
        clip->visible = shown;
        // A clip already on the juggler is left alone, so another landing crow does not rewind the
        // swarm to its first frame.
        if (shown && !Level::juggler().contains(clip)) {
            clip->setCurrentFrame(0);
            scenery::loop(clip);
        } else if (!shown) {
            clip->stop();
            // Taking the clip off the juggler also lets the next attack pass the test above and
            // start it from frame 0.
            Level::juggler().remove(clip);
        }
    }
}

void Scarecrow::flyCrow(bool arriving) {
    const int side = randomInt(0, 3);
    const Point away = scarecrow::beyondStage(side);
    // Sides 0 and 1 count as left. A crow arriving from side 0 flies right, and so does one
    // leaving for side 3, since both comparisons come out equal. The picture is mirrored for
    // flight to the right.
    const bool fliesRight = (side < 2) == arriving;

    MovieClip* crow =
        keep(scenery::loop(scenery::clip(*this, arriving ? "crow_flap1_" : "crow_flap2_", Point{41, 41})));
    crow->setPosition(arriving ? away : perch());
    crow->scaleX = fliesRight ? -1 : 1;
    scenery::pushOver(crow);
    // Arrivals take 0.7 to 1 second and departures 1 to 1.3, so crows that start together do not
    // land together.
    tween(m_juggler, crow, (arriving ? 0.7 : 1) + randomReal(0, 0.3))
        .moveTo(arriving ? perch() : away)
        .onComplete([this, crow, arriving] {
            crow->destroy();
            if (arriving)
                setState(scarecrow::STATE_ATTACKED);
        });
}

void Tinman::awake() {
    using namespace tinman;
    constexpr double RAIN_FPS = 24;

    ChapterCharacter::awake();
    addRun(FILL, "tinman_rustingchop_");
    addRun(DANCE, "tinman_danceloop_");
    addRun(CHOP, "tinman_cleanchop_");
    m_rain = addChild(scenery::clip(*this, "tinman_rain_", Point{}, RAIN_FPS));
    m_rain->setPosition(-17, -35);

    addState(STATE_SLEEP, [this] {
        m_rain->visible = false;
        setAnimationFrame(FILL, RUSTED);
    });
    addState(STATE_FULL, [this] {
        m_rain->visible = false;
        // Starts at frame 2, where the last can leaves him. The chop event enters this state
        // directly too, and then he jumps to that frame from whichever he showed.
        setAnimation(FILL, {.range = FrameRange{SPECKLED, CLEAN}, .onComplete = thenEnter(STATE_DANCE)});
    });
    addState(STATE_DANCE, [this] { setAnimation(DANCE, {.onComplete = thenEnter(STATE_CHOP)}); });
    addState(STATE_CHOP, [this] { chop(); });
    addState(STATE_RAIN, [this] { rust(); });

    setPivot(45, 102);
    appearAt(*POSITION, FILL, scenery::STANDING_SCALE);
    setState(STATE_SLEEP);
    // Adds the four states between sleep and full from the table. The full state is left out
    // because it has its own entry above.
    for (const Oiling& oiling : OILINGS)
        if (oiling.to != STATE_FULL)
            addState(oiling.to, [this, frames = oiling.frames] { setAnimation(FILL, {.range = frames}); });
    addAppListener(events::Tinman::CHOP, [this] { setState(STATE_FULL); });
    // In any other state a can changes nothing.
    addAppListener(events::Tinman::GET_OIL, [this] {
        for (const Oiling& oiling : OILINGS)
            if (currentState() == oiling.from) {
                setState(oiling.to);
                // Without this return a single can would run down the table: the state just set
                // matches the next row, and he would go from asleep to full at once.
                return;
            }
    });
}

// The callback keeps a view, not a copy of the text, so the name must outlive the animation. The
// constants passed here do.
Callback Tinman::thenEnter(std::string_view state) {
    return [this, state] { setState(state); };
}

void Tinman::chop() {
    constexpr double BLOW_LANDS = 0.4;

    // Sound and shake are timed to a moment within the chop animation, not to its end, which leads
    // on to the rain.
    after(m_juggler, BLOW_LANDS, [] {
        scenery::playSfx(Sound::SFX_CHOP_TREE);
        appBroadcast(events::ChapterState::SHAKE_SCREEN);
    });
    setAnimation(tinman::CHOP, {.onComplete = thenEnter(tinman::STATE_RAIN)});
}

void Tinman::rust() {
    using namespace tinman;
    m_rain->visible = true;
    scenery::playOnce(m_rain);
    // The rust takes as long as the rain clip, so he reaches frame 9 as the rain ends. The sleep
    // state then hides the rain.
    setAnimation(
        FILL,
        {.range = FrameRange{CLEAN, RUSTED}, .onComplete = thenEnter(STATE_SLEEP), .duration = m_rain->totalTime()});
}

void Lion::awake() {
    constexpr double TREMBLE_FPS = 12;

    ChapterCharacter::awake();
    addRun(LION_LOOP, "lion_shake_", TREMBLE_FPS);
    addRun(LION_LOOK, "lion_look_");
    appearAt(*POSITION, LION_LOOP, scenery::STANDING_SCALE);
    addAppListener(events::Lion::CALL_LOOK, &Lion::look);
}

void Lion::look() {
    appBroadcast(events::ChapterState::SHINE_SCREEN);
    // The trembling loop has to be set again at the end, because the look replaces it and repeats
    // only a limited number of times.
    setAnimation(LION_LOOK,
                 {.repeat = 4, .reverse = true, .onComplete = [this] { setAnimation(LION_LOOP, looping()); }});
}

FxTigerEye::FxTigerEye(Point at, int look) {
    constexpr double OPEN_AT_FIRST = 0.8;

    // The number is appended to three fixed zeros, so one digit makes a four-digit name: 2 gives
    // 0002.
    addChild(scenery::image(*this, "fx_tigereyes_000" + std::to_string(look), Point{}));
    setPosition(at);
    visible = randomChance(OPEN_AT_FIRST);
}

void FxTigerEye::awake() {
    SpriteComponent::awake();
    replaceDelayCall(Level::juggler(), &FxTigerEye::blink, randomReal(1, 4));
}

void FxTigerEye::blink() {
    visible = !visible;
    // Each blink books the next one, so the eyes go on for as long as the level clock runs. The
    // first wait is at most 4 seconds, later ones up to 11.
    replaceDelayCall(Level::juggler(), &FxTigerEye::blink, randomReal(1, 11));
}

} // namespace oz
