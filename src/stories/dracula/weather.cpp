/*
 * Makes the weather effects: a dark layer with a hole for the board, lightning, waves and a
 * travelling fog. The last three are components whose awake() starts a script or waits for the cue
 * to start one. Their moves run on the level's juggler, which outlives any one script, so a
 * restarted effect has to clear its old tweens there itself.
 */
#include "stories/dracula/weather.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "engine/textures/render_texture.h"
#include "events/chapter_state.h"
#include "models/level/space_points.h"
#include "services/board_geometry.h"
#include "services/game.h"
#include "stories/dracula/cues.h"
#include "ui/stage/scenery.h"

#include <cmath>

namespace dracula {
namespace {

constexpr double VEIL_OPACITY = 0.7;

} // namespace

Image* makeDarkness(Object& owner) {
    // Drawn small and stretched, which also softens the edge of the light.
    constexpr double STRETCH = 8;
    constexpr double OPACITY = 0.75;

    // A square as wide as the board plus the table shift on both sides.
    const double side = BoardGeometry::width() + 2 * BoardGeometry::TABLE_SHIFT();
    auto* stencil = owner.make<Sprite>();
    // The children keep stage units and the scale fits them to the small texture: 800 units would
    // take 100 pixels.
    stencil->setScale(1 / STRETCH);
    stencil->add<Quad>(Constants::GameWidth(), Constants::GameHeight(), BLACK)->alpha = OPACITY;
    auto* clearing = stencil->add<Quad>(side, side);
    clearing->setPosition(BoardGeometry::center() - Point{side / 2, side / 2});
    // Erases the black that was drawn before it, so it has to be added second. In a texture of its
    // own it cannot cut into the stage.
    clearing->blendMode = BlendMode::ERASE;

    RenderTexture night(Constants::GameWidth() / STRETCH, Constants::GameHeight() / STRETCH);
    night.draw(*stencil);
    stencil->destroy();

    auto* darkness = owner.make<Image>(night.texture());
    darkness->setScale(STRETCH);
    // It covers the whole stage and would otherwise catch the touches meant for what lies below.
    darkness->touchable = false;
    return darkness;
}

void Thunderstorm::awake() {
    SpriteComponent::awake();
    const auto addVeil = [this](Color color) {
        auto* veil = add<Quad>(Constants::GameWidth(), Constants::GameHeight(), color);
        veil->alpha = VEIL_OPACITY;
        veil->visible = false;
        return veil;
    };
    m_darkVeil = addVeil(BLACK);
    m_lightVeil = addVeil(0xfdffcf);
    addAppListener(events::ChapterDracula3::TRIGGER_LIGHTNING, [this] {
        // A new strike replaces one that is still running.
        m_strike.destroy();
        m_strike = strike().run(*this);
    });
}

// The sky darkens in 0.1 seconds, flashes for 0.05, stays dark for 0.5 and clears in another 0.5.
// The compasses return right after the flash, so a strike that is cut short before then calls none
// back.
Script Thunderstorm::strike() {
    constexpr int JITTERS = 10;

    Juggler& clock = Level::juggler();
    clock.removeTweens(m_darkVeil);
    appBroadcast(events::ChapterState::SHAKE_SCREEN2, JITTERS);
    // The strike before may have been stopped in mid-flash, with this veil still showing.
    m_lightVeil->visible = false;
    m_darkVeil->visible = true;
    m_darkVeil->alpha = 0;
    co_await tween(clock, m_darkVeil, 0.1).fadeTo(VEIL_OPACITY).ease(Ease::IN);
    m_lightVeil->visible = true;
    co_await Pause{clock, 0.05};
    m_lightVeil->visible = false;
    appBroadcast(events::Compass::RESPAWN);
    co_await tween(clock, m_darkVeil, 0.5).fadeTo(0).ease(Ease::OUT).delay(0.5);
    m_darkVeil->visible = false;
}

FxDraculaWaves::FxDraculaWaves(std::string_view texture, Seconds startDelay, Seconds pause, Point at)
    : m_wave(addChild(scenery::image(*this, texture, Point{}))), m_startDelay(startDelay), m_pause(pause) {
    setPosition(at);
    m_wave->alpha = 0;
}

void FxDraculaWaves::awake() {
    SpriteComponent::awake();
    roll().run(*this);
}

// It has no end of its own. The start delay is drawn for every wave and adds to the pause before
// it.
Script FxDraculaWaves::roll() {
    constexpr double PPS = 50;

    Juggler& clock = Level::juggler();
    while (true) {
        co_await Pause{clock, randomReal(m_pause.first, m_pause.second)};
        const double drop = randomReal(75, 150);
        m_wave->y = 0;
        co_await tween(clock, m_wave, drop / PPS)
            .yTo(drop)
            .fadeTo(1)
            .ease(Ease::OUT)
            .delay(randomReal(m_startDelay.first, m_startDelay.second));
        // The way back is half as fast: a drop of 100 takes 2 seconds, and the 50 back take 2 as
        // well.
        const double half = std::floor(drop / 2);
        co_await tween(clock, m_wave, half / PPS * 2).yTo(half).fadeTo(0).ease(Ease::IN);
    }
}

void FxDraculaFog::awake() {
    SpriteComponent::awake();
    m_emitter = add<ParticleEmitter>(Level::assets().getParticleConfig("fx_dracSmoke"),
                                     Game::assets().getTexture("B_WSwirl_light"), Level::juggler());
    m_emitter->setEmitterPosition(m_home);
    m_emitter->start();
    // The fog removes itself once roam() has run to its end, lingering included.
    roam().run(*this, [this] { destroy(); });
}

Script FxDraculaFog::roam() {
    // The slot nearest to Dracula, and how high the fog rises between the two.
    constexpr PerDevice<int> START{.phone = 15, .tablet = 5};
    constexpr PerDevice<double> Y_OFFSET{.phone = 0, .tablet = 100};
    constexpr double VELOCITY = 0.25;

    // Each fog reads this level's path: one kept from an earlier level could lie elsewhere.
    const std::vector<Slot>& path = appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull()->borderSpace.slot;
    const int length = static_cast<int>(path.size());
    const auto pointOf = [&path](int slot) { return Point{path[slot].x, path[slot].y}; };
    const Point lift{0, -*Y_OFFSET};

    // A path too short to have the start slot skips the journey, and the fog just thins out at
    // home.
    if (length > *START) {
        co_await arc(pointOf(*START) + lift, pointOf(*START));
        // It slows down as it comes round. The last slot that it reaches gets no cue.
        for (int toGo = length - 1; toGo > 0; --toGo) {
            // The cue goes to the slot that the fog is about to leave. With 40 slots and a start
            // at 15, the first turn calls 15 and drifts to 14, and the last calls 17 and drifts to
            // 16. A step takes about 0.08 seconds at first and 0.25 at the end.
            appBroadcast(events::BlackRose::RESPAWN.at((*START + toGo + 1) % length));
            co_await drift(pointOf((*START + toGo) % length), VELOCITY * (0.3 + 0.7 / toGo));
        }
        co_await arc(m_home + lift, m_home);
    }
    // What it has let go of thins out meanwhile, through a pause as well.
    constexpr double LINGER = 5;
    m_emitter->stop();
    co_await Pause{defaultJuggler(), LINGER};
}

Script FxDraculaFog::arc(Point aim, Point goal) {
    constexpr double HALF_TIME = 0.35;
    co_await drift((m_emitter->emitterPosition() + aim) * 0.5, HALF_TIME, Ease::OUT);
    co_await drift(goal, HALF_TIME, Ease::IN);
}

// Two tweens of equal length, one for each axis. Easing just the vertical one bends the path, and
// awaiting the returned one covers both.
Tween& FxDraculaFog::drift(Point goal, double seconds, Ease vertical) {
    tween(Level::juggler(), m_emitter, seconds).animate(m_emitter->emitterX, goal.x);
    return tween(Level::juggler(), m_emitter, seconds).animate(m_emitter->emitterY, goal.y).ease(vertical);
}

} // namespace dracula
