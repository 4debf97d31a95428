/*
 * Stages the house, the witch and the wizard, each of which sets up its clips in awake and then
 * waits for an event. The house plays a cyclone and afterwards asks border and garden for their
 * bushes. The witch snaps, opens an umbrella and calls, with sounds timed alongside. The wizard's
 * balloon climbs, shakes the screen and sinks back to where it began, with one movement tween
 * handing over to the next.
 */
#include "stories/oz/characters/magic_folk.h"

#include "events/chapter_state.h"
#include "services/constants.h"
#include "stories/oz/cues.h"
#include "ui/effects/one_shot_effects.h"
#include "ui/stage/scenery.h"

namespace oz {
namespace {

using Sound = QVRSoundManager;

constexpr std::string_view IDLE = "animation_idle";
constexpr std::string_view SNAP = "animation_snap";
constexpr std::string_view CALL = "animation_call";

} // namespace

void MunchkinHouse::awake() {
    constexpr PerDevice<Point> POSITION{.phone = {180, 30}, .tablet = {40, 0}};
    constexpr PerDevice<double> SCALE{.phone = 1.7, .tablet = 1.2};
    constexpr double STORM_TIME = 4;

    SpriteComponent::awake();
    MovieClip* cyclone = addChild(scenery::clip(*this, "munchkin_cycloneAnim", Point{}));
    setPosition(*POSITION);
    scenery::popIn(*this, *SCALE);
    addAppListener(events::MunchkinHouse::CALL_TWISTER, [this, cyclone] {
        scenery::playSfx(Sound::SFX_FULL_TWISTER);
        scenery::playOnce(cyclone);
        // The bushes return four seconds after the event, whatever the length of the cyclone clip.
        // The callback captures nothing, so it does not depend on the house.
        after(Level::juggler(), STORM_TIME, [] {
            appBroadcast(events::MunchkinBorder::RETURN_BUSH);
            appBroadcast(events::MunchkinGarden::RETURN_BUSH);
        });
    });
}

void Witch::awake() {
    constexpr double SNAP_FPS = 12;

    ChapterCharacter::awake();
    addRun(IDLE, "witch_idle_");
    addRun(SNAP, "witch_snap_", SNAP_FPS);
    addRun(CALL, "witch_call_");
    m_umbrella = addChild(scenery::clip(*this, "witch_umbrella_", Point{}));
    m_umbrella->setPosition(-10, -105);
    m_umbrella->visible = false;
    appearAt(*POSITION, IDLE, scenery::STANDING_SCALE);
    addAppListener(events::Witch::SNAP, &Witch::snap);
}

void Witch::snap() {
    playThenLoop(SNAP, IDLE);
    appBroadcast(events::CrystalBall::RESPAWN);
    scenery::playSfx(Sound::SFX_UMBRELLA_WITCH2);
    delayCall(&Witch::splash, 1);
    delayCall(&Witch::laugh, 2.7);

    // On the clock of its sounds, which a pause does not stop.
    m_umbrellaTween.destroy();
    // The umbrella starts again from its first frame. The old tween had to go first, or its end
    // could hide the umbrella in the middle of the new show.
    m_umbrella->visible = true;
    m_umbrella->setCurrentFrame(0);
    m_umbrellaTween = tween(defaultJuggler(), m_umbrella, m_umbrella->totalTime())
                          .frameTo(m_umbrella->lastFrame())
                          .onComplete([this] {
                              m_umbrella->visible = false;
                              playThenLoop(CALL, IDLE);
                          });
}

void Witch::splash() {
    scenery::playSfx(Sound::SFX_UMBRELLA_WATER);
}

void Witch::laugh() {
    scenery::playSfx(Sound::SFX_UMBRELLA_WITCH);
}

void Wizard::awake() {
    constexpr Point IN_BASKET{8, 96};

    SpriteComponent::awake();
    const auto addLoop = [this](std::string_view prefix, Point at) {
        MovieClip* clip = addChild(scenery::loop(scenery::clip(*this, prefix, Point{})));
        clip->setPosition(at);
        return clip;
    };
    addChild(scenery::image(*this, "balloon", Point{}));
    // Both clips loop in the same place in the basket, and just one is visible at a time, so a
    // change of mood is only a switch of visibility.
    m_calm = addLoop("wizard_idle", IN_BASKET);
    m_frightened = addLoop("wizard_freak", IN_BASKET);
    m_leak = addLoop("fx_balloon_deflate_", {-23, -57});
    m_burst = add<OsBooksBalloonExplode>();
    m_leak->visible = false;
    setFrightened(false);

    setPosition(*POSITION);
    scenery::popIn(*this);
    addAppListener(events::Wizard::FLY, &Wizard::fly);
}

void Wizard::fly() {
    constexpr PerDevice<double> CLIMB{.phone = 50, .tablet = 200};

    // A new flight may interrupt a fall, whose own ending then never runs. Fright and leak are
    // therefore cleared here.
    setFrightened(false);
    m_leak->visible = false;
    m_burst->play();
    // The climb takes 2.2 seconds and the jolt comes at 2, so he is already frightened for the
    // last 0.2 seconds before the fall. On phones the top is at his resting height less 50.
    drift(POSITION->y - *CLIMB, 2.2).onComplete([this] { fall(); });
    // A flight that starts again before the shake still shakes the level for the one before.
    delayCallCustomJuggler(Level::juggler(), &Wizard::jolt, 2);
}

void Wizard::jolt() {
    appBroadcast(events::ChapterState::SHAKE_SCREEN2);
    setFrightened(true);
}

void Wizard::fall() {
    scenery::playSfx(Sound::SFX_BALLON_FALL);
    setFrightened(true);
    m_leak->visible = true;
    // Aims at the fixed resting height, not at a distance below the top, so repeated flights do
    // not shift him.
    drift(POSITION->y, 2).onComplete([this] {
        setFrightened(false);
        m_leak->visible = false;
    });
}

void Wizard::setFrightened(bool frightened) {
    m_frightened->visible = frightened;
    m_calm->visible = !frightened;
}

Tween& Wizard::drift(double toY, double seconds) {
    // Dropping the previous move keeps two tweens from pulling at y together. The new one starts
    // from wherever he is now.
    m_move.destroy();
    m_move = tween(Level::juggler(), this, seconds).yTo(toY);
    return *m_move;
}

} // namespace oz
