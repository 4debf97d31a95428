#pragma once

#include "core/events/event.h"

#include <vector>

class DisplayObject;
class DisplayObjectContainer;
struct ChapterLevel;
struct SpacePoints;

// What the running level answers. Unless said otherwise it does so from its set-up on, once loading is over.
namespace events::ChapterState {

// From the level's construction on.
inline constexpr Event<std::string()> GET_BOOK{"ChapterState.GET.BOOK"};
inline constexpr Event<ChapterLevel*()> GET_CHAPTER_DEFINITIONS{"ChapterState.GET.GET_CHAPTER_DEFINITIONS"};
inline constexpr Event<bool()> GET_TUTORIAL_TRIGGER{"ChapterState.GET.TUTORIAL_TRIGGER"};
inline constexpr Event<void()> HANDLE_FACEBOOK_CONNECT{"ChapterState.HANDLE_FACEBOOK_CONNECT"};
// Only while the full loading screen waits for its tap.
inline constexpr Event<void()> LOADING_COMPLETE{"ChapterState.LOADING_COMPLETE"};

// Facts.
inline constexpr Event<std::string()> GET_CHAPTER_ID{"ChapterState.GET.CHAPTER_ID"};
inline constexpr Event<int()> GET_CHAPTER_LEVEL{"ChapterState.GET.CHAPTER_LEVEL"};
inline constexpr Event<bool()> IS_LAST_LEVEL{"ChapterState.IS_LAST_LEVEL"};
inline constexpr Event<SpacePoints*()> GET_SPACE_POINTS{"ChapterState.GET.SPACE_POINTS"};
// The texture of the chapter's item gem.
inline constexpr Event<std::string()> GET_OBJECTIVE_ITEM{"ChapterState.GET.OBJECTIVE_ITEM"};
// Those chosen before the level.
inline constexpr Event<std::vector<std::string>()> GET_POWERUPS{"ChapterState.GET.POWERUPS"};
inline constexpr Event<bool()> TUTORIAL_TRIGGER{"ChapterState.TUTORIAL_TRIGGER"};

// Each puts the object on top of a layer. Positions there are the stage's.
inline constexpr Event<void(DisplayObject*)> PUSH_OVER{"ChapterState.PUSH_OVER"};
inline constexpr Event<void(DisplayObject*)> PUSH_ELEMENT_CONTAINER{"ChapterState.PUSH_ELEMENT_CONTAINER"};
inline constexpr Event<void(DisplayObject*)> PUSH_TILE{"ChapterState.PUSH_TILE"};

// By default a mask goes into the overlay layer, just below its topmost child (index -1), and fades to 0.65.
using ShowMask = Event<void(std::optional<DisplayObjectContainer*> container, std::optional<int> index,
                            std::optional<double> alpha)>;
inline constexpr ShowMask SHOW_CHAPTER_MASK{"ChapterState.SHOW_CHAPTER_MASK"};
// Only if the mask lies in that container, by default the overlay layer.
inline constexpr Event<void(std::optional<DisplayObjectContainer*>)> HIDE_CHAPTER_MASK{
    "ChapterState.HIDE_CHAPTER_MASK"};
// This one also swallows touches.
inline constexpr ShowMask SHOW_FULL_SCREEN_MASK{"ChapterState.SHOW_FULL_SCREEN_MASK"};
inline constexpr Event<void()> HIDE_FULL_SCREEN_MASK{"ChapterState.HIDE_FULL_SCREEN_MASK"};

// One bounce; a jitter of so many steps, by default 15; a white flash.
inline constexpr Event<void()> SHAKE_SCREEN{"ChapterState.SHAKE_SCREEN"};
inline constexpr Event<void(std::optional<int> steps)> SHAKE_SCREEN2{"ChapterState.SHAKE_SCREEN2"};
inline constexpr Event<void()> SHINE_SCREEN{"ChapterState.SHINE_SCREEN"};
inline constexpr Event<void()> PLAY_LEVEL_MUSIC{"ChapterState.PLAY_LEVEL_MUSIC"};
// Garden slot indices, as texts.
inline constexpr Event<void(std::vector<std::string> slots)> SHOW_GARDEN_ITEMS{"ChapterState.SHOW_GARDEN_ITEMS"};

// Starts play: after the objective intro, or at once if `fast`.
inline constexpr Event<void(std::optional<bool> fast)> SHOW_MAIN_OBJECTIVE_SCREEN{
    "ChapterState.SHOW_MAIN_OBJECTIVE_SCREEN"};
// Play starts at once, whatever the introduction is doing.
inline constexpr Event<void()> START_GAME{"ChapterState.START_GAME"};
// Enters the same level afresh, without the power-ups chosen for this one.
inline constexpr Event<void()> RESTART_CHAPTER{"ChapterState.RESTART_CHAPTER"};
// Lets the level's animations run on while the interface goes, as the level is left.
inline constexpr Event<void()> QUIT_CHAPTER{"ChapterState.QUIT_CHAPTER"};
inline constexpr Event<void()> PAUSE{"ChapterState.PAUSE"};
inline constexpr Event<void()> UNPAUSE{"ChapterState.UNPAUSE"};
inline constexpr Event<bool()> IS_PAUSED{"ChapterState.IS_PAUSED"};

// The event meter is full, on a level that has no bonus game.
inline constexpr Event<void()> TRIGGER_BOARD_EVENT{"ChapterState.TRIGGER_EVENT"};
// The bonus game starts, has ended, is running.
inline constexpr Event<void()> ACTIVE_SCRUMBLE{"ChapterState.ACTIVE_SCRUMBLE"};
inline constexpr Event<void()> DEACTIVATE_SCRUMBLE{"ChapterState.DEACTIVATE_SCRUMBLE"};
inline constexpr Event<bool()> GET_SCRUMBLE_ACTIVE{"ChapterState.GET.SCRUMBLE_ACTIVE"};

// The end of a level, in order. First the moves or the time run out.
inline constexpr Event<void()> ROUND_UP{"ChapterState.ROUND_UP"};
// True once the last move has come to rest, or the main objective has ended play early.
inline constexpr Event<bool()> ROUND_COMPLETE{"ChapterState.ROUND_COMPLETE"};
// The last hurrah has nothing left to fire.
inline constexpr Event<void()> TRIGGER_GAME_FINISH{"ChapterState.TRIGGER_GAME_FINISH"};
inline constexpr Event<void()> SET_GAME_FINISHED{"ChapterState.SET_GAME_FINISHED"};
inline constexpr Event<bool()> IS_GAME_FINISHED{"ChapterState.IS_GAME_FINISHED"};
inline constexpr Event<void()> SHOW_SUMMARY{"ChapterState.SHOW_SUMMARY"};
// The win summary of a book's last level is closed.
inline constexpr Event<void()> BOOK_COMPLETE{"ChapterState.BOOK_COMPLETE"};

// For a chapter's own level state to answer; a plain level does not.
inline constexpr Event<void()> DEBUG_EVENT{"ChapterState.DEBUG_EVENT"};

} // namespace events::ChapterState
