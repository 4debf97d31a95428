/*
 * Runs the event meter: it collects amounts, raises the liquid to match, and sets off the level's
 * event when the top is reached. The path goes from increment through a delayed fill to onFull,
 * which fires the event and schedules the drain. Two values are kept apart: m_totalItems is the
 * share collected, while m_shownHeight is the liquid's animated height in pixels and trails behind
 * it.
 */
#include "hud/bottom/objective_bar.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "events/chapter_state.h"
#include "events/hud.h"
#include "events/meter_cues.h"
#include "events/objective_bar.h"
#include "events/objective_manager.h"
#include "hud/bottom/bonus_shoot.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

// Three default steps fill the meter: 0.34, 0.68, then 1.02, which increment cuts to 1.
constexpr double DEFAULT_INCREMENT = 0.34;
// Fifteen fifteenths add up to a little less than 1.
constexpr double ROUNDING = 1e-9;
// Lets the gems of one cascade arrive as one fill.
constexpr double FILL_DELAY = 0.5;
constexpr double FILL_PIXELS_A_SECOND = 50;
constexpr double DRAIN_DELAY = 0.5;
constexpr double DRAIN_TIME = 1;
constexpr double GLOW_TIME = 0.5;

constexpr double FILL_Y = -3;
constexpr double ICON_Y = -5;
constexpr double DOOR_Y = -2;

std::string iconName() {
    using namespace events::ChapterState;
    if (!appBroadcast(IS_LAST_LEVEL))
        return appBroadcast(GET_OBJECTIVE_ITEM).valueOr("");
    // The last level shows the book's gem in place of an objective item. An unknown book falls
    // back to the first one, so there is still a gem to name.
    const books::Book* book = books::find(appBroadcast(GET_BOOK).valueOr(""));
    return "gem_" + std::string(GemIds::name((book ? book : &books::all().front())->gem));
}

void fireBoardEvent() {
    using namespace events::ChapterState;
    // In these states the full meter sets off nothing, but onFull has already scheduled the drain,
    // so it empties all the same.
    if (appBroadcast(ROUND_COMPLETE) || appBroadcast(GET_SCRUMBLE_ACTIVE))
        return;

    Game::soundManager().playSfx(QVRSoundManager::SFX_FILL_BONUS_BAR);
    appBroadcast(events::ObjectiveManager::FILL_COUNT);
    if (appBroadcast(IS_LAST_LEVEL)) {
        // On the last level the scrumble takes the place of the board event and of the cues.
        appBroadcast(ACTIVE_SCRUMBLE);
        return;
    }
    appBroadcast(TRIGGER_BOARD_EVENT);
    for (const events::MeterCue& cue : events::METER_CUES)
        cue.send();
}

} // namespace

// No tooltip: the meter's explanation on hover is for a pointer, which none of the game's devices has.
void ObjectiveBar::awake() {
    SpriteComponent::awake();
    build();

    using namespace events::ObjectiveBar;
    addAppListener(INCREMENT_BAR, [this](std::optional<double> by) { increment(by.value_or(DEFAULT_INCREMENT)); });
    addAppListener(BAR_FILL_COMPLETE, [this] { return !m_fillTween; });
    addAppListener(CHECK_SHOW_FILL, &ObjectiveBar::openDoor);
    // The trail ends at the meter's own origin, converted to global space because the picture is
    // handed to another layer.
    addAppListener(SHOOT_BAR, [this](int x, int y) {
        if (!isFull())
            appBroadcast(events::ChapterState::PUSH_OVER,
                         BonusShoot::make(*this, Point{double(x), double(y)}, localToGlobal({})));
    });
}

void ObjectiveBar::build() {
    const auto addPiece = [](Sprite* parent, std::string_view name, double atY) {
        auto* image = parent->add<Image>(Level::assets().getTexture(name));
        image->centerPivot();
        image->y = atY;
        return image;
    };
    const std::string icon = iconName();

    addPiece(this, "bonusMeter", 0);
    m_liquid = add<Sprite>();
    m_fillHeight = addPiece(m_liquid, "bonusMeterFill", FILL_Y)->height();
    // This must stay the first glow, since moveLevel takes the liquid's width from it. Lying
    // inside m_liquid, it is clipped to the same level as the liquid.
    m_glows.push_back(addPiece(m_liquid, "bonusMeterFill", FILL_Y));
    // The empty clip hides the liquid until moveLevel first updates it.
    m_liquid->clipRect = Rect{};
    m_glows.push_back(addPiece(this, "bonusMeterGlow", FILL_Y));
    addPiece(this, icon, ICON_Y);
    m_glows.push_back(addPiece(this, icon, ICON_Y));
    for (Image* glow : m_glows) {
        glow->blendMode = BlendMode::ADD;
        glow->alpha = 0;
    }

    m_door = add<MovieClip>(Level::assets().getTextures("bonus_meter_door_"), Constants::FPS);
    m_door->centerPivot();
    m_door->y = DOOR_Y;
}

void ObjectiveBar::openDoor() {
    // The door opens once only. The listener goes even when the level hides the bar, in which case
    // the door stays shut.
    removeAppListener(events::ObjectiveBar::CHECK_SHOW_FILL);
    const ChapterLevel* level = appBroadcast(events::ChapterState::GET_CHAPTER_DEFINITIONS).orNull();
    if (level && level->hideBar)
        return;
    tween(Level::juggler(), m_door, m_door->totalTime()).frameTo(m_door->lastFrame());
    delayCall(&ObjectiveBar::shine, m_door->totalTime() * 0.95);
}

void ObjectiveBar::increment(double amount) {
    if (isFull())
        return;
    // A negative amount can lower the share, but not below 0.
    m_totalItems = std::max(0.0, m_totalItems + amount);
    // Setting exactly 1 matters, because fill tests for a share of at least 1 before it arranges
    // for onFull.
    if (m_totalItems > 1 - ROUNDING)
        m_totalItems = 1;
    delayCall(&ObjectiveBar::fill, FILL_DELAY, m_totalItems);
    Game::soundManager().playSfx(QVRSoundManager::SFX_FILLING_BAR);
}

void ObjectiveBar::fill(double share) {
    glow();
    const double height = share * m_fillHeight;
    // The old tween has to go first, or two of them would drive m_shownHeight at once.
    m_fillTween.destroy();
    // The speed is constant, so time follows distance: from 20 to 60 pixels takes 40 / 50 = 0.8
    // seconds.
    m_fillTween = moveLevel(height, std::abs(height - m_shownHeight) / FILL_PIXELS_A_SECOND);
    // An earlier fill may end after the last gem has arrived, and must not be taken for the one that reaches the top.
    if (share >= 1)
        m_fillTween->onComplete([this] { onFull(); });
}

void ObjectiveBar::onFull() {
    shine();
    delayCall(&ObjectiveBar::drain, DRAIN_DELAY);
    fireBoardEvent();
}

void ObjectiveBar::drain() {
    // The share drops to 0 only when the liquid has run out, 1.5 seconds after onFull with the
    // delay included. This tween is not kept in m_fillTween, so BAR_FILL_COMPLETE does not wait
    // for it.
    moveLevel(0, DRAIN_TIME).onComplete([this] { m_totalItems = 0; });
}

Tween& ObjectiveBar::moveLevel(double height, double seconds) {
    return tween(Level::juggler(), this, seconds).animate(m_shownHeight, height).ease(Ease::OUT).onUpdate([this] {
        const double fillWidth = m_glows.front()->width();
        // The clip's bottom edge stays put and its top edge rises. With a fill height of 100 and
        // 30 shown, it runs from y 20 down to 50.
        m_liquid->clipRect = Rect{-fillWidth / 2, m_fillHeight / 2 - m_shownHeight, fillWidth, m_shownHeight};
    });
}

void ObjectiveBar::glow() {
    // A glow still fading is dropped, so that it cannot pull the alphas down against the new one,
    // which starts again from 1.
    m_glowTween.destroy();
    m_glowTween = tween(Level::juggler(), this, GLOW_TIME).ease(Ease::OUT);
    for (Image* image : m_glows) {
        image->alpha = 1;
        m_glowTween->animate(image->alpha, 0);
    }
}

// Used both when the door is nearly open and when the meter is full; an ordinary fill only glows,
// without the highlight around the meter.
void ObjectiveBar::shine() {
    appBroadcast(events::IBottomHudBar::HIGHLIGHT_METER);
    glow();
}
