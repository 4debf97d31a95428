/*
 * Draws a level's node according to its state and turns a tap on it into the level popup or a
 * direct start. `setState` throws away the whole look and rebuilds it as locked, open or finished;
 * only an open, unfinished node pulses. A touch arms a tap when it begins, loses it by moving too
 * far, and chooses the level when it ends still armed.
 */
#include "book/map/level_button.h"

#include "book/book_art.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/text_field.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "models/books.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/menu_sparkles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Point SOCKETS_AT{0, 35};
constexpr int MOST_STARS = 3;
constexpr double NUMBER_BOX = 44;
constexpr Color LOCKED_NUMBER_COLOR = 0xCCCCCC;
constexpr double LOCKED_NUMBER_ALPHA = 0.2;
constexpr double PULSE_DEPTH = 0.05;
constexpr double PULSE_FRAMES_PER_RADIAN = 10;
constexpr double GLOW_DOTS_TIME = 1;
constexpr double SHOCKWAVE_TIME = 0.5;
// A new player is led through so many levels before meeting the level-start popup.
constexpr int LEVELS_WITHOUT_POPUP = 2;

TextFieldStyle numberStyle() {
    return {.size = 26,
            .nativeFilters = {DropShadowFilter{
                .distance = 1.5, .angle = 90, .color = 0x3B2342, .blurX = 3.5, .blurY = 3.5, .strength = 6}}};
}

// True for levels 1 and 2 of the first chapter until they have a score: level 2 unplayed starts at
// once, while level 2 replayed and level 3 go through the popup.
bool startsWithoutPopup(std::string_view chapterId, int level) {
    if (chapterId != books::FIRST_CHAPTER || level > LEVELS_WITHOUT_POPUP)
        return false;
    const SaveChapter* record = Game::saveManager().getSaveChapter(books::levelId(chapterId, level));
    return !record || record->bestScore == 0;
}

} // namespace

LevelButton::LevelButton(int level, std::string chapterClass, int state)
    : m_level(level), m_chapterClass(std::move(chapterClass)), m_look(add<Sprite>()),
      m_number(add<TextField>(NUMBER_BOX, NUMBER_BOX, std::to_string(level), numberStyle())->centeredAt(0, 0)) {
    setState(state);
    touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
}

void LevelButton::awake() {
    SpriteComponent::awake();
    touchable = !locked();
}

void LevelButton::setState(int state) {
    stopActiveIdle();
    m_state = state;
    // A leaf can be picked up through a locked node.
    touchable = !locked();
    m_look->destroyChildren();
    // `pulse` scales the press clip, which has just been destroyed with the rest of the look, so
    // it must not run again until an open look is built.
    removeAppListener(events::Game::UPDATE);
    // The number outlives the look, and the pulse may have left it at any size.
    m_number->setScale(1);
    m_number->setColor(locked() ? LOCKED_NUMBER_COLOR : WHITE);
    m_number->alpha = locked() ? LOCKED_NUMBER_ALPHA : 1;

    // In front of everything on the node, a reveal's burst included.
    addChild(m_number);
    if (locked()) {
        book_art::addCentered(*m_look, "node_locked");
        book_art::addCentered(*m_look, "node_sockets_locked", SOCKETS_AT);
        return;
    }
    addUnlockedLook();
    if (finished()) {
        addStars();
        return;
    }
    playPress();
    playActiveIdle();
    addAppListener(events::Game::UPDATE, &LevelButton::pulse);
}

void LevelButton::playActiveIdle() {
    stopActiveIdle();
    m_activeIdle = m_look->add<FxNodeActiveIdle>();
}

void LevelButton::stopActiveIdle() {
    m_activeIdle.destroy();
}

void LevelButton::addUnlockedLook() {
    m_press = m_look->add<MovieClip>(Game::assetsMenu().getTextures("node_press_"), Constants::FPS);
    m_press->centerPivot();
    book_art::addCentered(*m_look, "node_sockets", SOCKETS_AT);
}

// Each star's picture is as large as the sockets', with the star in its own place.
void LevelButton::addStars() {
    m_stars = m_look->add<Sprite>();
    // Hidden until the map calls `playCompletedObjectiveParticles`.
    m_stars->visible = false;
    // A finished state is `OPEN` plus the stars won: two above `OPEN` adds gems 0 and 1, and
    // anything beyond three above still adds three.
    for (int star = 0; star < std::min(m_state - LevelRecordState::OPEN, MOST_STARS); ++star)
        book_art::addCentered(*m_stars, "node_gem_" + std::to_string(star), SOCKETS_AT);
}

void LevelButton::playCompletedObjectiveParticles() {
    // Nodes that never had a finished look have no stars to show.
    if (m_stars)
        m_stars->visible = true;
}

void LevelButton::explosionAnimation() {
    m_glowDots.destroy();
    m_shockwave.destroy();
    // Both bursts hang on the node itself and not on `m_look`, so the `setState` that follows in a
    // reveal does not cut them short.
    m_glowDots = book_art::addEmitter(*this, "fx_levelGlowDots", "glowdot");
    m_glowDots->burst(GLOW_DOTS_TIME);
    m_shockwave = book_art::addEmitter(*this, "fx_levelShockwave", "shockwave");
    m_shockwave->burst(SHOCKWAVE_TIME);
}

void LevelButton::playPress() {
    // A press during the last one's animation would otherwise leave two tweens pulling the clip to
    // different frames. Needs an unlocked look, as a locked one has no press clip.
    defaultJuggler().removeTweens(m_press);
    m_press->setCurrentFrame(0);
    tween(defaultJuggler(), m_press, m_press->totalTime()).frameTo(m_press->lastFrame());
}

void LevelButton::pulse() {
    // Swings between 0.95 and 1.05, once in about 63 updates (10 times 2π). Every node reads the
    // same count, so they would pulse in step.
    const double scale = 1 + PULSE_DEPTH * std::sin(Game::updateCount() / PULSE_FRAMES_PER_RADIAN);
    m_press->setScale(scale);
    m_number->setScale(scale);
}

void LevelButton::onTouch(const Touch& touch) {
    if (!enable)
        return;
    if (touch.began()) {
        m_tapArmed = true;
        playPress();
    } else if (touch.moved() && distance(touch.start, touch.position) > Constants::TouchMoveDistance()) {
        // Moving back does not arm it again, so a finger dragging a page never opens a level.
        m_tapArmed = false;
    } else if (touch.ended()) {
        Game::soundManager().playSfx(QVRSoundManager::SFX_BUTTON_PRESS);
        // Disarms as it reads, so one press chooses at most once; the sound above plays even for a
        // lost tap.
        if (std::exchange(m_tapArmed, false))
            choose(touch.start);
    }
}

void LevelButton::choose(Point touchedAt) {
    // The popup opens whatever lives are left; only a direct start checks them here, so a new
    // player with none gets `OUT_OF_LIFE` instead of level 1.
    if (!startsWithoutPopup(shortClassName(m_chapterClass), m_level)) {
        appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, m_chapterClass, m_level, touchedAt.x, touchedAt.y);
    } else if (Game::saveManager().life() <= 0) {
        appBroadcast(events::Game::OUT_OF_LIFE);
    } else {
        Game::assetsMenu().purge();
        Game::setState(m_chapterClass, {.level = m_level});
    }
}
