/*
 * Puts Wonderland's walker, chapter characters, doors and croquet ball on stage and lets them act
 * on broadcast cues. Each one sets up its clips and position first and then adds its listener, so
 * a cue finds everything in place. A cue starts an animation, and several characters pass a
 * further cue on, at once or after a delay, to border items or garden elements. Characters and
 * items hold no pointers to each other; slot numbers in the cues pick out the one that is meant.
 */
#include "stories/wonderland/characters.h"

#include "engine/random.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "models/level/space_points.h"
#include "stories/wonderland/cues.h"
#include "ui/effects/one_shot_effects.h"
#include "ui/stage/scenery.h"

namespace wonderland {
namespace {

using Sound = QVRSoundManager;

constexpr std::string_view LOOP = "animation_loop";
constexpr std::string_view IDLE = BorderCharacter::ANIMATION_IDLE;
constexpr std::string_view WALK = BorderCharacter::ANIMATION_WALK;
constexpr double SLOW_FPS = 12;

WalkerLook aliceLook() {
    constexpr Point SKIP{36, 82};
    return {.animations = {{BorderCharacter::ANIMATION_HOP, {"alice_hop_{}_"}, {{51, 88}}},
                           {IDLE, {"alice_idle_"}, {{35, 82}}},
                           {WALK, {"alice_skip_{}_"}, {SKIP, SKIP, SKIP, SKIP, SKIP, {48, 82}, SKIP, SKIP}}},
            .scale = Alice::FULL_SIZE};
}

} // namespace

Alice::Alice() : BorderCharacter(aliceLook()) {}

void Alice::initListeners() {
    BorderCharacter::initListeners();
    addAppListener(events::Alice::SET_SIZE, [this](double scale) {
        // A second cake may be taken within the second that a change lasts. Dropping the old tween
        // keeps two of them from pulling at the scale, and the latest size wins.
        m_sizeTween.destroy();
        m_sizeTween = tween(m_juggler, this, 1).scaleTo(scale).ease(Ease::OUT_ELASTIC);
    });
}

Rabbit::Rabbit(int slot, Point at) : m_slot(slot) {
    setPosition(at);
}

void Rabbit::awake() {
    SpriteComponent::awake();
    MovieClip* door = addChild(scenery::clip(*this, "alice_chapter1_door_" + std::to_string(m_slot) + "_", Point{}));
    scenery::popIn(*this, 1, defaultJuggler());
    addAppListener(events::Rabbit::OPEN_DOOR, [this, door](int slot) {
        // The cue reaches all the doors, and only the one beside the cake's slot opens. The cake
        // shows itself 0.6 seconds after sending it.
        if (slot != m_slot)
            return;
        scenery::playSfx(Sound::SFX_RABBIT_DOOR_OPEN);
        scenery::playOnce(door);
    });
}

void RabbitPhone::awake() {
    constexpr int OPEN_FRAME = 7;
    constexpr double SWING_TIME = 0.8;
    constexpr double OPEN_TIME = 0.6;

    SpriteComponent::awake();
    setPosition(POSITION);
    MovieClip* door = addChild(scenery::clip(*this, "rabbit_phone", Point{}));
    addAppListener(events::RabbitPhone::START_ANIM, [this, door] {
        Juggler& clock = Level::juggler();
        // A new cue must also clear the closing swing still waiting from the last one, or the door
        // would shut too early.
        clock.removeTweens(door);
        tween(clock, door, SWING_TIME).frameTo(OPEN_FRAME);
        // The delay counts from the cue, so it covers the opening swing too: open at 0.8 seconds,
        // closing from 1.4, shut at 2.2.
        tween(clock, door, SWING_TIME).frameTo(0).delay(SWING_TIME + OPEN_TIME);
    });
}

void Caterpillar::awake() {
    constexpr PerDevice<Point> SMOKE_AT{.phone = {-530, 160}, .tablet = {-675, 15}};

    ChapterCharacter::awake();
    addRun(LOOP, "caterpillar_idle_");
    addRun("animation_toke", "caterpillar_toke_");
    m_smoke = add<OsWonderlandSmoke>();
    m_smoke->setPosition(*SMOKE_AT);
    m_smoke->setScale(1.2);
    appearAt(*POSITION, LOOP);
    addAppListener(events::Caterpillar::CALL_TOKE, &Caterpillar::toke);
}

void Caterpillar::toke() {
    scenery::playSfx(Sound::SFX_CATERPILLAR_SMOKE);
    playThenLoop("animation_toke", LOOP);
    // The smoke waits 1.2 seconds into the toke. Another toke before then replaces the waiting
    // call, so cues at 0 and 1 second give one puff, at 2.2.
    replaceDelayCall(m_juggler, &Caterpillar::smoke, 1.2);
}

void Caterpillar::smoke() {
    m_smoke->play();
    // Only notes that have been collected answer this by fading in again; the others stay as they
    // are.
    appBroadcast(events::MusicNotes::RESPAWN);
}

namespace {

constexpr int CAT_POSES = 3;

std::string catLoop(int pose) {
    return std::string(LOOP) + std::to_string(pose);
}

std::string catSneeze(int pose) {
    return "animation_sneeze" + std::to_string(pose);
}

} // namespace

void Cat::awake() {
    ChapterCharacter::awake();
    // The loop and the sneeze of a pose carry the same number, which lets sneeze() pick both from
    // m_variant.
    for (int pose = 0; pose < CAT_POSES; ++pose) {
        addRun(catLoop(pose), "cat_idle_" + std::to_string(pose) + "_", SLOW_FPS);
        addRun(catSneeze(pose), "cat_sneeze_" + std::to_string(pose) + "_", SLOW_FPS);
    }
    const auto overlay = [this](std::string_view prefix, Point at) {
        MovieClip* clip = addChild(scenery::clip(*this, prefix, Point{}));
        clip->setPosition(at);
        clip->visible = false;
        return clip;
    };
    m_pepper = overlay("cat_pepper", {145, -35});
    m_burst = overlay("cat_vanish", {60, -20});
    appearAt(*POSITION, catLoop(0));
    addAppListener(events::Cat::CALL_SNEEZE, &Cat::pepper);
}

void Cat::pepper() {
    delayCall(&Cat::sneezeSound, 1.4);
    // The sneeze hangs on the end of the pepper clip, not on a timer. The pepper need not be
    // hidden there, since sneeze() starts the burst and playOverlay() shows one overlay at a time.
    playOverlay(m_pepper, [this] { sneeze(); });
}

void Cat::sneezeSound() {
    scenery::playSfx(Sound::SFX_CAT_SNEEZING);
}

void Cat::sneeze() {
    // Moves on before the clips are chosen, so the sneeze is already drawn in the new pose and
    // leads into its loop. The poses go 0, 1, 2 and back to 0.
    m_variant = (m_variant + 1) % CAT_POSES;
    appBroadcast(events::ChapterState::SHAKE_SCREEN2);
    appBroadcast(events::Acorn::CHECK_RESPAWN_ACORN);
    playThenLoop(catSneeze(m_variant), catLoop(m_variant));
    playOverlay(m_burst, [this] { m_burst->visible = false; });
}

void Cat::playOverlay(MovieClip* overlay, Callback onEnd) {
    // One handle serves both overlays, so starting either ends the one before it.
    m_overlayTween.destroy();
    m_pepper->visible = overlay == m_pepper;
    m_burst->visible = overlay == m_burst;
    m_overlayTween = scenery::playOnce(overlay).onComplete(std::move(onEnd));
}

void Hatter::awake() {
    constexpr int CUPS_A_THROW = 3;

    ChapterCharacter::awake();
    addRun(LOOP, "hatter_idle_");
    addRun("animation_throw", "hatter_throw_");
    appearAt(*POSITION, LOOP);
    addAppListener(events::Hatter::CALL_THROW, [this] {
        const int cups = appBroadcast(events::BorderManager::CHECK_CUPS).valueOr(0);
        // Whole-number division: 0 to 2 cups give 1, 3 to 5 give 2, and 7 give 3. With no answer
        // the count is 0, and he still makes one throw.
        playThenLoop("animation_throw", LOOP, cups / CUPS_A_THROW + 1);
    });
}

void Painters::awake() {
    constexpr PerDevice<Point> LEFT{.phone = {30, 100}, .tablet = {90, 255}};
    constexpr PerDevice<Point> RIGHT{.phone = {540, 100}, .tablet = {815, 230}};

    SpriteComponent::awake();
    const auto place = [this](std::string_view prefix, Point at, double fps) {
        MovieClip* clip = scenery::clip(*this, prefix, Point{}, fps);
        clip->setPosition(at);
        clip->setScale(scenery::STANDING_SCALE);
        return clip;
    };
    addChild(scenery::loop(place("cardsoldier_paint_1_", *LEFT, scenery::FPS)));
    addChild(scenery::loop(place("cardsoldier_paint_2_", *RIGHT, scenery::FPS)));

    m_paint = keep(place("fx_paint", {198, 12}, 30));
    // Visibility doubles as the busy mark for paint(), so the clip must start hidden. Being
    // untouchable, it doesn't catch touches meant for what lies under it.
    m_paint->visible = m_paint->touchable = false;
    scenery::pushOver(m_paint);
    addAppListener(events::Painters::CALL_PAINT, &Painters::paint);
}

void Painters::paint() {
    // Sets the mark and reads its old value in one go. A cue during a stroke is dropped, so the
    // roses hear one PAINT for each stroke; the end of the clip clears the mark.
    if (std::exchange(m_paint->visible, true))
        return;
    scenery::playOnce(m_paint).onComplete([this] { m_paint->visible = false; });
    appBroadcast(events::Rose::PAINT);
}

void Queen::awake() {
    ChapterCharacter::awake();
    addRun(LOOP, "queen_idle", SLOW_FPS);
    addRun("animation_furious", "queen_furious", SLOW_FPS);
    addRun("animation_annoyed", "queen_annoyed", SLOW_FPS);
    addState(STATE_IDLE, [this] { idle(); });
    addState(STATE_FURIOUS, [this] {
        // The annoyed call left over from idling would otherwise replace the furious animation
        // midway. Going back to STATE_IDLE runs idle(), which schedules a new one.
        killDelayCallCustomJuggler(m_juggler, &Queen::annoyed);
        setAnimation("animation_furious", {.onComplete = [this] { setState(STATE_IDLE); }});
    });
    appearAt(*POSITION, LOOP, scenery::STANDING_SCALE);
    setState(STATE_IDLE);
    addAppListener(events::Queen::CALL_FURIOUS, &Queen::furious);
}

void Queen::idle() {
    setAnimation(LOOP, looping());
    // Picks a new wait of 3 to 18 seconds each time she returns to her loop, and keeps no more
    // than one annoyed call pending.
    replaceDelayCall(m_juggler, &Queen::annoyed, randomReal(3, 18));
}

// Still idle: it ends in her loop and the next annoyed call.
void Queen::annoyed() {
    setAnimation("animation_annoyed", {.onComplete = [this] { idle(); }});
}

// Already furious, she only stamps again.
void Queen::furious() {
    setState(STATE_FURIOUS);
    scenery::playSfx(Sound::SFX_ANGRY_QUEEN);
    appBroadcast(events::ChapterState::SHAKE_SCREEN2);
    // Soldiers that lie fallen get up; those standing or already rising ignore it.
    appBroadcast(events::CardSoldier::UP_CARD);
}

Hedgehog::Hedgehog() : MovingAnimatedComponent(Level::juggler()) {
    m_velocity = VELOCITY;
}

void Hedgehog::awake() {
    struct Spin {
        std::string_view direction;
        int degrees;
        std::string_view prefix;
        Point pivot;
    };
    constexpr Spin SPINS[] = {{BorderCharacter::DIRECTION_LEFT, 180, "hedgehog_spin_0", {40, 40}},
                              {BorderCharacter::DIRECTION_UP, 90, "hedgehog_spin_1", {34, 52}},
                              {BorderCharacter::DIRECTION_RIGHT, 0, "hedgehog_spin_2", {45, 40}},
                              {BorderCharacter::DIRECTION_DOWN, 270, "hedgehog_spin_3", {34, 46}}};

    MovingAnimatedComponent::awake();
    for (const Slot& slot : appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull()->gardenSpace.slot)
        addPathPoint(slot.id, {slot.x, slot.y});
    for (const Spin& spin : SPINS) {
        // Degrees run anticlockwise from the right: up is 90, left 180, down 270. The idle art is
        // the same for all four, but each direction gets a clip of its own.
        addDirection(spin.direction, spin.degrees);
        addDirectionalAnimation(IDLE, scenery::clip(*this, "hedgehog_idle_", Point{33, 43}), spin.direction);
        addDirectionalAnimation(WALK, scenery::clip(*this, spin.prefix, spin.pivot), spin.direction);
    }
    // The flamingo on this same slot starts with the ball, so the two agree before any pass is
    // made.
    setPathPosition(FIRST_BALL_SLOT);
    setDirection(BorderCharacter::DIRECTION_DOWN);
    setAnimation(IDLE, looping());
    scenery::popIn(*this, 1);
    addAppListener(events::Hedgehog::SET_TARGET_POSITION, &Hedgehog::setTargetPosition);
}

void Hedgehog::moveToNextPosition() {
    MovingAnimatedComponent::moveToNextPosition();
    // Sent at each step of the path, after the base class has moved on, so the hoop standing on
    // the current slot wobbles as the ball comes through.
    appBroadcast(events::Hoop::START_ANIM, currentPosition());
}

void Hedgehog::onMove() {
    setAnimation(WALK, looping());
}

void Hedgehog::onStop() {
    setAnimation(IDLE, looping());
}

} // namespace wonderland
