/*
 * Plays out one gem's explosion. run() first broadcasts what the gem is worth, such as coins,
 * score, time, meter and objective, then strikes a brick in its cell, and last makes the gem
 * vanish and shows the debris. The order matters, since finding a brick clears the flag that the
 * debris reads. The gem's powerup picks the bonus and the sound, and its match type picks the
 * picture. The particles, explosion sheet and flames are made once with the object and started
 * again when needed.
 */
#include "board/cell/gem_explosion.h"

#include "board/cell/gem_look.h"
#include "board/effects/gem_effects.h"
#include "board/gem.h"
#include "board/play/board.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "engine/random.h"
#include "events/bonus.h"
#include "events/border.h"
#include "events/brick_manager.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/hud.h"
#include "events/mouse_character.h"
#include "events/objective_bar.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "models/config/qvr_config.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_frame_reel.h"
#include "ui/effects/fx_score_text.h"

#include <algorithm>

namespace {

constexpr double VANISH_TIME = 0.2;
constexpr double BOMB_SWELL_SCALE = 2;
constexpr double FLAMES_FPS = 24;
// The flames stand this far below the cell's centre.
constexpr int FLAMES_FOOT = 20;
constexpr int CRATE_SMASH_RISE = 20;
// A throttled sound stays silent for this many frames.
constexpr int THROTTLE_FRAMES = 10;

RunWide<int> s_lastCoinSound{0};

// What a check kind counts for, and how it bursts in a run of each size.
struct KindRow {
    GemKind kind;
    events::ObjectiveManager::Kind objective;
    std::array<int, 3> particles;
};

constexpr std::array<int, 3> ALL_SIZES(int preset) {
    return {preset, preset, preset};
}

// The presets stand in the order small, medium, large, because showDebris() uses the match type as
// the index. A kind without a row falls back to ANY_OTHER_KIND.
constexpr KindRow KIND_ROWS[] = {
    {GemIds::DICE, events::ObjectiveManager::GEM_DICE, ALL_SIZES(GemParticles::DICE)},
    {GemIds::BLUE,
     events::ObjectiveManager::GEM_BLUE,
     {GemParticles::BLUE_SM, GemParticles::BLUE_MD, GemParticles::BLUE_LG}},
    {GemIds::ORANGE,
     events::ObjectiveManager::GEM_BLUE,
     {GemParticles::GREEN_SM, GemParticles::GREEN_MD, GemParticles::GREEN_LG}},
    {GemIds::RED,
     events::ObjectiveManager::GEM_RED,
     {GemParticles::RED_SM, GemParticles::RED_MD, GemParticles::RED_LG}},
    {GemIds::GREEN,
     events::ObjectiveManager::GEM_GREEN,
     {GemParticles::GREEN_SM, GemParticles::GREEN_MD, GemParticles::GREEN_LG}},
    {GemIds::PURPLE,
     events::ObjectiveManager::GEM_PURPLE,
     {GemParticles::PURPLE_SM, GemParticles::PURPLE_MD, GemParticles::PURPLE_LG}},
    {GemIds::ROCK, events::ObjectiveManager::GEM_ROCK, ALL_SIZES(GemParticles::SPECIAL)},
};
constexpr KindRow ANY_OTHER_KIND{{}, events::ObjectiveManager::GEM_SPECIAL, ALL_SIZES(GemParticles::SPECIAL)};

const KindRow& rowOf(const Gem& gem) {
    const KindRow* row = std::ranges::find(KIND_ROWS, gem.checkType(), &KindRow::kind);
    return row == std::end(KIND_ROWS) ? ANY_OTHER_KIND : *row;
}

void playThrottled(std::string_view sound, int& lastPlayed) {
    // With a sound at update 100, calls up to update 110 are silent and 111 plays again. A silent
    // call leaves the stamp alone, so a steady stream of hits still sounds at every 11th update.
    if (Game::updateCount() - lastPlayed <= THROTTLE_FRAMES)
        return;
    lastPlayed = Game::updateCount();
    Game::soundManager().playSfx(sound);
}

// One stamp for every gem, so a cascade of dice rings once.
void playCoinSound() {
    playThrottled(QVRSoundManager::SFX_DIG_COIN, *s_lastCoinSound);
}

} // namespace

GemExplosion::GemExplosion(Gem& gem, GemLook& look) : m_gem(gem), m_look(look) {
    createFxs();
}

void GemExplosion::createFxs() {
    m_particles = keep(make<GemParticles>());
    m_explodeSheet = keep(make<GemExplodeSheet>());
    m_crossfireFlames = keep(make<MovieClip>(Level::assets().getTextures("fx_crossfire_flames"), FLAMES_FPS));
    pushOver(m_particles);
    pushOver(m_explodeSheet);
    // Flames 60 wide and 100 high would get the pivot (30, 80): centred on the cell, with their
    // lowest 20 pixels below its centre.
    m_crossfireFlames->setPivot(m_crossfireFlames->width() / 2, m_crossfireFlames->height() - FLAMES_FOOT);
    m_crossfireFlames->touchable = false;
    m_crossfireFlames->visible = false;
    pushOver(m_crossfireFlames);
}

void GemExplosion::run() {
    runChecks();
    // Must come before checkMatchAnimationType(): a brick turns the gem's own particles off, and
    // showDebris() would otherwise still burst them.
    hitBrick();
    if (m_gem.type() == GemIds::ROCK || m_gem.type() == GemIds::WALL)
        Game::soundManager().playSfx(QVRSoundManager::SFX_ROCK_CRASH);
    checkMatchAnimationType();
}

void GemExplosion::runChecks() {
    appBroadcast(events::MouseCharacter::CHECK_HIT, m_gem.column(), m_gem.line());
    checkDice();
    checkPen();
    checkSpecialGemAction();
    checkScore();
    checkPowerup();
    checkObjective();
}

void GemExplosion::checkDice() {
    if (m_gem.type() != GemIds::DICE_1 && m_gem.type() != GemIds::DICE_3)
        return;
    const int pips = m_gem.type() == GemIds::DICE_3 ? 3 : 1;
    playCoinSound();
    appBroadcast(events::BorderCharacter::ADD_TARGET_POSITION, pips);
    appBroadcast(events::BorderCoinManager::CREATE_COIN, m_gem.position(), pips);
}

void GemExplosion::checkPen() {
    if (m_gem.type() == GemIds::PENSWORD && inBonusGame())
        appBroadcast(events::Bonus::BONUS_MATCH, m_gem.x, m_gem.y);
}

void GemExplosion::checkObjective() {
    // The row's objective is itself the event to send, and one broadcast counts one gem.
    appBroadcast(rowOf(m_gem).objective);
}

void GemExplosion::checkSpecialGemAction() {
    const ChapterLevel& level = m_gem.board().m_chapterLevel;
    if (level.hideBar || !GemIds::isMeterItem(m_gem.type()))
        return;
    appBroadcast(events::Hud::SHOOT_METER, m_gem.x, m_gem.y);
    // With bonusGemReq at 20 an item adds 0.05, so 20 fill the bar. The max() keeps a requirement
    // of 0 from dividing by zero; one item then fills it.
    appBroadcast(events::ObjectiveBar::INCREMENT_BAR, 1.0 / std::max(level.bonusGemReq, 1));
}

void GemExplosion::checkScore() {
    if (m_gem.score <= 0)
        return;
    // A phone leaves out the floating text, but the score is still added below.
    if (!Constants::isPhone())
        pushOver(make<FxScoreText>(m_gem.score, m_gem.position()));
    appBroadcast(events::ScoreBar::ADD_SCORE, m_gem.score);
}

void GemExplosion::checkPowerup() {
    if (m_gem.powerup() == Special::TIME)
        appBroadcast(events::HourGlass::ADD_TIME, Game::config().timing.getTime("hourglass"));
    playPowerupSound(m_gem.powerup());
    if (m_gem.powerup() == Special::MULTIPLIER)
        appBroadcast(events::ScoreBar::INCREMENT_MULTIPLIER);
}

void GemExplosion::playPowerupSound(Special special) {
    switch (special) {
    case Special::BOMB:
        return Game::soundManager().playSfx(QVRSoundManager::SFX_BOMB_GEM);
    case Special::TIME:
        return Game::soundManager().playSfx(QVRSoundManager::SFX_TIME_GEM);
    case Special::MULTIPLIER:
        return Game::soundManager().playSfx(QVRSoundManager::SFX_MULTIPLY_GEM);
    case Special::LINE_CRASHER:
    case Special::CROSS_FIRE:
        return playLineCrashSound();
    case Special::HYPER_STAR:
    case Special::NONE:
        return;
    }
}

// Each gem keeps its own stamp for this one.
void GemExplosion::playLineCrashSound() {
    playThrottled(QVRSoundManager::SFX_LINE_CRASH, m_lastLineCrashSound);
}

// A brick's shards take the place of the gem's own particles.
void GemExplosion::hitBrick() {
    if (!appBroadcast(events::BrickManager::CHECK_BRICK_LOCATION, m_gem.column(), m_gem.line()))
        return;
    m_gem.setPlayMatchParticles(false);
    // A rock in a brick's cell loses its particles too, but does not strike the brick.
    if (m_gem.type() != GemIds::ROCK)
        appBroadcast(events::BrickManager::HIT_BRICK, m_gem.column(), m_gem.line());
}

void GemExplosion::vanish() {
    // The gem's own powerup is tested before its match type, so a bomb gem that goes with
    // MATCH_BOMB still swells and blows up. It stays in view for BOMB_DELAY, and the explosion
    // sheet starts only at the end of that.
    if (m_gem.powerup() == Special::BOMB) {
        m_look.heatUp();
        tween(Level::juggler(), &m_gem, Gem::BOMB_DELAY).scaleTo(BOMB_SWELL_SCALE).ease(Ease::IN).onComplete([this] {
            m_explodeSheet->start(m_gem.position());
            m_gem.visible = false;
        });
    } else if (m_gem.matchType() == Gem::MATCH_BOMB) {
        // The gem itself disappears at once; a copy of its picture flies off in its place.
        m_gem.visible = false;
        pushOver(make<FxFlyingGem>(m_look.texture(), m_gem.position()));
    } else {
        tween(Level::juggler(), &m_gem, VANISH_TIME).scaleTo(0).fadeTo(0).onComplete([this] { m_gem.visible = false; });
    }
}

void GemExplosion::checkMatchAnimationType() {
    vanish();
    showDebris();
}

void GemExplosion::showDebris() {
    // Line crashers pass always, so their streak shows even when hitBrick() has turned the gem's
    // particles off.
    const auto burst = [this](int preset, bool always = false) {
        if (always || m_gem.playMatchParticles())
            m_particles->start(m_gem.position(), preset);
    };
    switch (m_gem.matchType()) {
    // No debris: vanish() has already started a flying gem or a swelling bomb.
    case Gem::MATCH_BOMB:
        return;
    case Gem::MATCH_TIME:
        return burst(GemParticles::TIME);
    case Gem::MATCH_MULTIPLIER:
        return burst(GemParticles::MULTIPLIER);
    case Gem::LINECRASHER_HORIZONTAL:
        return burst(GemParticles::LINECRASHER_H, true);
    case Gem::LINECRASHER_VERTICAL:
        return burst(GemParticles::LINECRASHER_V, true);
    case Gem::LINECRASHER_HORIZONTAL2:
    case Gem::LINECRASHER_VERTICAL2:
        return playCrossFireFlames();
    case Gem::MATCH_SM:
    case Gem::MATCH_MD:
    case Gem::MATCH_LG:
        // A rock bursts like the other gems unless crates currently stand in for rocks; then it
        // shows the crate smash, which plays whatever playMatchParticles() says.
        if (m_gem.type() != GemIds::ROCK || *Gem::ROCK_REPLACEMENT != GemIds::CRATE)
            return burst(rowOf(m_gem).particles.at(m_gem.matchType()));
        return playCrateSmash();
    }
}

void GemExplosion::playCrateSmash() {
    pushOver(make<FxFrameReel>(m_gem.position() - Point{0, CRATE_SMASH_RISE}, "fx_cratesmash_", Level::assets()));
}

void GemExplosion::playCrossFireFlames() {
    if (!m_crossfireFlames)
        return;
    MovieClip& flames = *m_crossfireFlames;
    flames.setPosition(m_gem.position());
    // Mirrored half the time, so neighbouring flames look less alike. The pivot is at mid-width,
    // so the flip leaves them in place.
    flames.scaleX = randomChance(0.5) ? -1 : 1;
    flames.setCurrentFrame(0);
    flames.visible = true;
    // A tween left from an earlier burst would hide the flames when it ends, in the middle of this
    // new run.
    m_flamesTween.destroy();
    m_flamesTween = tween(Level::juggler(), &flames, flames.totalTime()).frameTo(flames.lastFrame()).onComplete([this] {
        m_crossfireFlames->visible = false;
    });
}
