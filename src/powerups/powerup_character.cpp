/*
 * Plays the chapter character of power-up B, and keeps the table that maps a chapter id to its
 * show. On waking, the component runs a script that darkens the screen, opens the book and hands
 * over to the show's own script, which calls back into the figure, crossing and blast helpers. The
 * chosen gem's cell and position are copied at construction, so later steps don't need the gem.
 * Board and power-up are reached only through app broadcasts. When the script ends, finish()
 * closes the power-up and the component destroys itself.
 */
#include "powerups/powerup_character.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "events/bonus.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/in_game_powerups.h"
#include "powerups/level_music.h"
#include "services/board_geometry.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

#include <cmath>
#include <map>
#include <utility>

using BoardGeometry::TABLE_SIZE;

namespace {

constexpr double DARKNESS = 0.7;
constexpr double BURST_TIME = 0.5;
// The book lies this far below the middle of the stage, and bobs this far each way, a radian in so many frames.
constexpr double BOOK_DROP = 90;
constexpr double BOB = 15;
constexpr double BOB_FRAMES = 15;
// How far outside the stage things start and end.
constexpr double HIGH_ABOVE = -300;

// Built on the first call, so tables may register during static initialisation in whatever order
// their files run. Keys and values point into the registered tables; no show is copied.
std::map<std::string_view, const PowerupShow*>& shows() {
    static std::map<std::string_view, const PowerupShow*> s_shows;
    return s_shows;
}

// The chosen line of the board and those beside it.
std::vector<int> threeLines(int chosen, BasePowerupCharacter::Order order) {
    std::vector<int> lines;
    if (order == BasePowerupCharacter::Order::CHOSEN_FIRST)
        lines.push_back(chosen);
    if (chosen > 0)
        lines.push_back(chosen - 1);
    if (order == BasePowerupCharacter::Order::LOWEST_FIRST)
        lines.push_back(chosen);
    if (chosen < TABLE_SIZE - 1)
        lines.push_back(chosen + 1);
    return lines;
}

Point bookCenter() {
    return Constants::center() + Point{0, BOOK_DROP};
}

} // namespace

// A chapter id that is registered twice keeps the later show.
void registerPowerupShows(std::span<const PowerupShow> table) {
    for (const PowerupShow& show : table)
        shows()[show.chapterId] = &show;
}

const PowerupShow* findPowerupShow(std::string_view chapterId) {
    const auto found = shows().find(chapterId);
    return found == shows().end() ? nullptr : found->second;
}

// The layers are added in the order in which the class declares them, whatever the order of this
// list, and that order stacks them: back, darkness, book, front.
BasePowerupCharacter::BasePowerupCharacter(const Gem& gem, const PowerupShow& show)
    : m_show(show), m_column(gem.column()), m_line(gem.line()), m_target(gem.position()), m_back(add<Sprite>()),
      m_fullMask(add<Quad>(Constants::GameWidth(), Constants::GameHeight(), BLACK)), m_bookContainer(add<Sprite>()),
      m_front(add<Sprite>()) {
    m_fullMask->alpha = 0;
    m_bookContainer->setPosition(bookCenter());
}

void BasePowerupCharacter::awake() {
    SpriteComponent::awake();
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_POWERUP_INGAME_USE);
    // The height is computed afresh from the centre, so the bob can't drift, but another move of
    // the container's y would be overwritten. On a tablet it swings between 459 and 489.
    addAppListener(events::Game::UPDATE,
                   [this] { m_bookContainer->y = bookCenter().y + std::sin(Game::updateCount() / BOB_FRAMES) * BOB; });
    if (m_show.hidesStandingCharacters)
        appBroadcast(events::Bonus::POOF_OUT_CHARACTER);

    perform().run(*this, [this] {
        finish();
        destroy();
    });
}

void BasePowerupCharacter::finish() {
    // A show may call finish() before its script ends; the call at the end then does nothing. A
    // second HIDE would start the power-up's closing again.
    if (std::exchange(m_finished, true))
        return;
    if (m_show.hidesStandingCharacters)
        appBroadcast(events::Bonus::POOF_IN_CHARACTER);
    appBroadcast(events::InGamePowerupB::HIDE);
}

// The music returns here and not in finish(), so that a character destroyed halfway through its
// script also gives it back.
void BasePowerupCharacter::onDestroy() {
    returnToLevelMusic();
}

Script BasePowerupCharacter::perform() {
    // Not awaited: the darkness gathers while the book opens.
    move(m_fullMask, 0.5).fadeTo(DARKNESS);
    Image* pages = book().addChild(scenery::image(*this, "characterBonus_book"));
    pages->alpha = 0;
    pages->setScale(0);
    co_await move(pages, 0.6).fadeTo(1).scaleTo(1).ease(Ease::IN);

    // The pop: the open book jumps to double size and shrinks back while the bursts and the show's
    // script begin.
    pages->setScale(2);
    move(pages, HIDE_CHARACTER_TIME).scaleTo(1).ease(Ease::OUT);
    appBroadcast(events::ChapterState::SHINE_SCREEN);
    burst(m_pagesEmitter, "fx_pages1", Level::assets().getTexture("fx_page1"));
    burst(m_poofEmitter, "fx_appear_smoke", Game::assets().getTexture("B_WSwirl_light"));
    co_await m_show.script(*this);
}

void BasePowerupCharacter::burst(Handle<ParticleEmitter>& emitter, std::string_view particles, const Texture& texture) {
    emitter.destroy();
    emitter = front().add<ParticleEmitter>(Level::assets().getParticleConfig(particles), texture, Level::juggler());
    emitter->setPosition(bookCenter());
    emitter->start();
    // The particles fly on the level clock, but the burst is cut short on the default one, pause or not.
    after(defaultJuggler(), BURST_TIME, [emitter] {
        // The lambda holds its own copy of the handle, since the emitter, or the whole character,
        // may be gone before the half second is over.
        if (emitter)
            emitter->stopAndDestroy();
    });
}

// The default time is the whole clip's, even for a part of it: a 2 second clip sent to frame 10
// takes 2 seconds to get there.
Tween& BasePowerupCharacter::frames(MovieClip* clip, std::optional<int> to, std::optional<double> seconds) {
    return move(clip, seconds.value_or(clip->totalTime())).frameTo(to.value_or(clip->lastFrame()));
}

MovieClip* BasePowerupCharacter::figure(std::string_view prefix, Point at, double fps) {
    MovieClip* clip = scenery::clip(*this, prefix, {}, fps);
    // With the pivot on the bottom edge, the figure grows upwards from where it stands.
    clip->pivotY = clip->height();
    clip->setPosition(at);
    clip->setScale(0);
    return book().addChild(clip);
}

Script BasePowerupCharacter::grow(DisplayObject* figure, double scale) {
    figure->setScale(0);
    co_await wait(ENTRY_DELAY);
    co_await scenery::popIn(*figure, scale);
}

// With a delay of 0.5 the darkness is gone after 0.3 seconds and the book after 0.8, when this
// script ends.
Script BasePowerupCharacter::leaveBook(double delay) {
    liftDarkness();
    co_await move(m_bookContainer, HIDE_CHARACTER_TIME).fadeTo(0).delay(delay);
}

void BasePowerupCharacter::liftDarkness() {
    move(m_fullMask, HIDE_CHARACTER_TIME).fadeTo(0);
}

MovieClip* BasePowerupCharacter::prop(std::string_view prefix, Point at) {
    MovieClip* clip = scenery::clip(*this, prefix);
    clip->setPosition(at);
    return clip;
}

OsselComponent* BasePowerupCharacter::skeleton(std::string_view document, std::string_view armature,
                                               std::string_view animation, OsselComponent::EndAction endAction,
                                               Point at) {
    const AssetManager& store = Level::assets();
    auto* component = make<OsselComponent>(store.getSkeleton(document), store, armature, animation, endAction);
    component->setPosition(at);
    return component;
}

// This is the power-up's own mask over the level, separate from m_fullMask, which liftDarkness()
// fades.
void BasePowerupCharacter::fadeMask() {
    appBroadcast(events::InGamePowerupB::FADE_MASK);
}

Tween& BasePowerupCharacter::crossRow(DisplayObject* object, double seconds, double delay, double fromX) {
    fadeMask();
    overBoard(object)->setPosition(fromX, m_target.y);
    // Half the width counts for wide objects: on a tablet one 300 wide stops at 1174, one 120 wide
    // at 1124.
    return move(object, seconds).xTo(Constants::GameWidth() + std::fmax(OFF_STAGE, object->width() / 2)).delay(delay);
}

Tween& BasePowerupCharacter::fallDownColumn(DisplayObject* object, double seconds) {
    fadeMask();
    overBoard(object)->setPosition(m_target.x, HIGH_ABOVE);
    return move(object, seconds).yTo(Constants::GameHeight() + OFF_STAGE);
}

void BasePowerupCharacter::strike(Strike order) {
    if (order == Strike::TARGET_FIRST)
        appBroadcast(events::PowerupTarget::HIDE);
    appBroadcast(events::ChapterState::SHAKE_SCREEN2);
    if (order == Strike::SHAKE_FIRST)
        appBroadcast(events::PowerupTarget::HIDE);
}

void BasePowerupCharacter::blastSquare(PowerupBlast settings, Strike order) {
    strike(order);
    appBroadcast(events::GemManager::SPECIAL_POWERUP_DESTROY_DEFAULT, m_column, m_line, settings);
}

void BasePowerupCharacter::blastRows(double step, Order order) {
    strike();
    for (int row : threeLines(m_line, order))
        appBroadcast(events::GemManager::SPECIAL_POWERUP_DESTROY_LINE, 0, row, PowerupBlast{.step = step});
}

Script BasePowerupCharacter::blastRowsBehind(Handle<Tween> crossing, double seconds, double step) {
    co_await wait(seconds);
    blastRows(step, Order::CHOSEN_FIRST);
    co_await crossing;
}

void BasePowerupCharacter::blastColumns(double step, bool upwards, Order order) {
    strike();
    const int origin = upwards ? 0 : TABLE_SIZE - 1;
    for (int file : threeLines(m_column, order))
        appBroadcast(events::GemManager::SPECIAL_POWERUP_DESTROY_COLUMN, file, origin,
                     PowerupBlast{.step = step, .origin = origin});
}
