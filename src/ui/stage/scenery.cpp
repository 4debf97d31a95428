/*
 * Makes the level's pictures, clips, reels and emitters from its asset store and sets them moving.
 * A factory such as image() only creates the object for its owner; place() or pushOver() then puts
 * it on view, the latter by a broadcast, so no caller needs a pointer to the overlay. Motion runs
 * on the level's juggler unless the caller passes another clock.
 */
#include "ui/stage/scenery.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/score_bar.h"
#include "services/game.h"
#include "ui/effects/fx_score_text.h"

#include <cmath>

namespace scenery {
namespace {

constexpr double POP_IN_ACROSS = 1;
constexpr double POP_IN_UP = 1.2;

template <class T>
T* pivoted(T* picture, std::optional<Point> pivot) {
    // Rounded down because half of an odd size falls between pixels: 45 by 30 pivots at (22, 15).
    // A given pivot is used as it is, so Point{} means the top left corner and only an absent one
    // means the centre.
    const Point point = pivot.value_or(Point{std::floor(picture->width() / 2), std::floor(picture->height() / 2)});
    picture->setPivot(point.x, point.y);
    return picture;
}

} // namespace

Image* image(Object& owner, std::string_view name, std::optional<Point> pivot) {
    return pivoted(owner.make<Image>(Level::assets().getTexture(name)), pivot);
}

MovieClip* clip(Object& owner, std::string_view prefix, std::optional<Point> pivot, double fps) {
    return pivoted(owner.make<MovieClip>(Level::assets().getTextures(prefix), fps), pivot);
}

CenterFrameReel* reel(Object& owner, std::string_view prefix, double fps) {
    return owner.make<CenterFrameReel>(Level::assets().getTextures(prefix), fps);
}

Image* addPicture(DisplayObjectContainer& layer, std::string_view name, Point at, std::optional<Point> pivot) {
    return place(layer, image(layer, name, pivot), at);
}

std::string variant(int first, int last) {
    // There are no leading zeros: variant(1, 12) can give "7" but not "07", so the drawings must
    // be numbered that way.
    return std::to_string(randomInt(first, last));
}

MovieClip* loop(MovieClip* clip) {
    clip->play();
    Level::juggler().add(clip);
    return clip;
}

Tween& playOnce(MovieClip* clip) {
    // An earlier run still under way would go on setting the frame as well, so it is removed
    // before the clip is wound back.
    Level::juggler().removeTweens(clip);
    clip->setCurrentFrame(0);
    return Level::juggler().tween(clip, clip, clip->totalTime()).frameTo(clip->lastFrame());
}

void playEffect(Object& sender, std::string_view prefix, Point at, double fps, Juggler& clock) {
    pushOver(sender.make<FxGeneric>(reel(sender, prefix, fps), at, true, clock));
}

void starBurst(Object& sender, Point at, Juggler& clock) {
    constexpr double STAR_FPS = 24;
    playEffect(sender, "fx_star_pow", at, STAR_FPS, clock);
}

Tween& popIn(DisplayObject& object, double scale, Juggler& clock, double delay) {
    const auto spring = [&](double& axis, double seconds) -> Tween& {
        // Zeroed at once and not when the delay ends, so the object stays unseen while it waits.
        // With a delay of 0.5 the width settles at 1.5 and the height at 1.7, which is why the
        // height's tween is returned.
        axis = 0;
        return clock.tween(&object, &object, seconds).animate(axis, scale).ease(Ease::OUT_ELASTIC).delay(delay);
    };
    spring(object.scaleX, POP_IN_ACROSS);
    return spring(object.scaleY, POP_IN_UP);
}

ParticleEmitter* overlayEmitter(Object& owner, std::string_view particleFile, std::string_view texture) {
    auto* emitter = owner.keep(owner.make<ParticleEmitter>(Level::assets().getParticleConfig(particleFile),
                                                           Game::assets().getTexture(texture), Level::juggler()));
    pushOver(emitter);
    return emitter;
}

ParticleEmitter* dazedStars(Object& owner) {
    return overlayEmitter(owner, "fx_dazed_stars", "particle_star_white");
}

ParticleEmitter* scuffleCloud(Object& owner) {
    return overlayEmitter(owner, "fx_Peter_and_Shadow_fight", "B_WSwirl_light2");
}

void playSfx(QVRSoundManager::Id sound) {
    Game::soundManager().playSfx(sound);
}

void pushOver(DisplayObject* object) {
    appBroadcast(events::ChapterState::PUSH_OVER, object);
}

void awardScore(DisplayObject& earner, int score, bool belowZeroToo) {
    // Without belowZeroToo a score of -50 shows no text and changes nothing. Past this check the
    // score is sent on phones too; only the text is left out there.
    if (score == 0 || (score < 0 && !belowZeroToo))
        return;
    if (!Constants::isPhone())
        pushOver(earner.make<FxScoreText>(score, earner.position()));
    appBroadcast(events::ScoreBar::ADD_SCORE, score);
}

std::optional<int> walkerSlot() {
    return appBroadcast(events::BorderCharacter::GET_CURRENT_POSITION).value();
}

} // namespace scenery
