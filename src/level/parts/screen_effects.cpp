/*
 * Shakes the level and flashes the screen white. The two shakes are started by app events, run on
 * the level's juggler and write the same position, measured from 0, 0, so whichever writes last
 * decides where the level stands. The flash is called directly, lies on a picture of its own and
 * fades on the default juggler.
 */
#include "level/parts/screen_effects.h"

#include "engine/display/image.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

constexpr Point BOUNCE_REACH{8, 8};
constexpr double BOUNCE_TIME = 0.15;
constexpr int JITTER_STEPS = 15;
constexpr double JITTER_REACH = 6;
constexpr double JITTER_INTERVAL = 0.05;
constexpr double SHINE_TIME = 1;

} // namespace

ScreenEffects::ScreenEffects(DisplayObject& level) : m_level(level) {
    using namespace events::ChapterState;
    addAppListener(SHAKE_SCREEN, &ScreenEffects::bounce);
    addAppListener(SHAKE_SCREEN2, [this](std::optional<int> steps) { jitter(steps.value_or(JITTER_STEPS)); });
}

void ScreenEffects::bounce() {
    m_bounce.destroy();
    // Not moveTo, which would come back to wherever another shake had just put the level.
    m_bounce = tween(Level::juggler(), &m_level, BOUNCE_TIME)
                   .ease(Ease::IN_OUT_BOUNCE)
                   .repeat(2)
                   .reverse()
                   .onProgress([this](double progress) { m_level.setPosition(BOUNCE_REACH * progress); });
}

// Overlapping shakes step one count between them, so together they end sooner than one after the other.
void ScreenEffects::jitter(int steps) {
    // With 15 steps, calls 1 to 15 move the level and the sixteenth resets the count and puts it
    // back at 0, 0, about 0.75 seconds after the start.
    if (++m_shakeCount > steps) {
        m_shakeCount = 0;
        m_level.setPosition(0, 0);
        return;
    }
    delayCallCustomJuggler(Level::juggler(), &ScreenEffects::jitter, JITTER_INTERVAL, steps);
    // Set outright rather than added to the last offset, so the level stays within 6 of its origin
    // on both axes and does not drift.
    m_level.x = randomReal(-JITTER_REACH, JITTER_REACH);
    m_level.y = randomReal(-JITTER_REACH, JITTER_REACH);
}

void ScreenEffects::shine() {
    if (!m_shineImage) {
        m_shineImage = keep(make<Quad>(Constants::GameWidth(), Constants::GameHeight(), WHITE));
        // The picture covers the whole game, so it has to let touches through while it fades.
        m_shineImage->touchable = false;
        m_shineImage->blendMode = BlendMode::ADD;
        appBroadcast(events::Game::PUSH_CHILD, m_shineImage.get());
    }
    m_shineImage->alpha = 1;
    tween(defaultJuggler(), m_shineImage, SHINE_TIME).fadeTo(0).ease(Ease::OUT).onComplete([this] {
        m_shineImage.destroy();
    });
}
