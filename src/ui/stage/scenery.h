#pragma once

#include "core/animation/multi_animated_component.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

#include <optional>

class ParticleEmitter;

// What items, garden elements and story characters all do with the level's art, clock and layers.
namespace scenery {

// The size at which most things stand on the rings.
inline constexpr double STANDING_SCALE = 1.2;
inline constexpr double FPS = 15;

// From the level's store, owned by `owner` and not yet on the display list. With no pivot they are centred, on whole
// pixels.
Image* image(Object& owner, std::string_view name, std::optional<Point> pivot = {});
MovieClip* clip(Object& owner, std::string_view prefix, std::optional<Point> pivot = {}, double fps = FPS);
CenterFrameReel* reel(Object& owner, std::string_view prefix, double fps = FPS);
// Scenery lets touches through to whatever lies under it.
template <class T>
T* passThrough(T* picture) {
    picture->touchable = false;
    return picture;
}
// Puts a piece of scenery into `layer` at `at`.
template <class T>
T* place(DisplayObjectContainer& layer, T* picture, Point at) {
    picture->setPosition(at);
    return passThrough(layer.addChild(picture));
}
// A picture of scenery, by default pivoted on its top left corner.
Image* addPicture(DisplayObjectContainer& layer, std::string_view name, Point at, std::optional<Point> pivot = Point{});
// One of several drawings whose names differ by a number: the number, from `first` to `last`, picked at random.
std::string variant(int first, int last);

// These run on the level clock.
MovieClip* loop(MovieClip* clip);
// From the first frame to the last over the clip's own time, in place of any other tween of the clip.
Tween& playOnce(MovieClip* clip);
// A reel that plays once on the overlay, and is gone.
void playEffect(Object& sender, std::string_view prefix, Point at, double fps = FPS, Juggler& clock = Level::juggler());
// The stars of a knock: "fx_star_pow", quicker than most reels.
void starBurst(Object& sender, Point at, Juggler& clock = Level::juggler());
// Springs from nothing to `scale`, a little faster across than up. Returns the tween that ends last.
Tween& popIn(DisplayObject& object, double scale = STANDING_SCALE, Juggler& clock = Level::juggler(), double delay = 0);

// Made for `owner`, kept by it, put on the overlay, and not started. The particle's picture is a common one.
ParticleEmitter* overlayEmitter(Object& owner, std::string_view particleFile, std::string_view texture);
// The stars that circle a knocked head.
ParticleEmitter* dazedStars(Object& owner);
// The cloud of a scuffle, in which the fighters vanish.
ParticleEmitter* scuffleCloud(Object& owner);

void playSfx(QVRSoundManager::Id sound);
// Moves an object in front of the board.
void pushOver(DisplayObject* object);
// Adds to the level's score, with a floating number where there is room for one.
void awardScore(DisplayObject& earner, int score, bool belowZeroToo = false);

// The slot that the walker stands on or is stepping onto; none if there is no walker.
std::optional<int> walkerSlot();

} // namespace scenery
