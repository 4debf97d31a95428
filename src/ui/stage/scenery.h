#pragma once

#include "core/animation/multi_animated_component.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

#include <optional>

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
// One of several drawings whose names differ by a number: the number, from `first` to `last`, picked at random.
std::string variant(int first, int last);

// These run on the level clock.
MovieClip* loop(MovieClip* clip);
// From the first frame to the last over the clip's own time, in place of any other tween of the clip.
Tween& playOnce(MovieClip* clip);
// A reel that plays once on the overlay, and is gone.
void playEffect(Object& sender, std::string_view prefix, Point at);
// Springs from nothing to `scale`, a little faster across than up. Returns the tween that ends last.
Tween& popIn(DisplayObject& object, double scale = STANDING_SCALE, Juggler& clock = Level::juggler(), double delay = 0);

void playSfx(QVRSoundManager::Id sound);
// Moves an object in front of the board.
void pushOver(DisplayObject* object);
// Adds to the level's score, with a floating number where there is room for one.
void awardScore(DisplayObject& earner, int score);

// The slot that the walker stands on or is stepping onto; none if there is no walker.
std::optional<int> walkerSlot();

} // namespace scenery
