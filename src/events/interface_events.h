#pragma once

#include "core/events/event.h"

class DisplayObject;

// What the parts of the book screens tell those screens.
namespace events::InterfaceEvents {

// The opening starts from the cover's place and scale on the shelf.
inline constexpr Event<void(std::string bookId, std::string package, double x, double scale)> OPEN_BOOK{
    "IBookState.OPEN_BOOK"};
inline constexpr Event<void(int page, std::optional<double> alpha)> DO_SHOW_PAGE_ANIMATION{
    "IBookState.DO_SHOW_PAGE_ANIMATION"};
inline constexpr Event<void(::DisplayObject* child)> PUSH_OVER{"IBookState.PUSH_OVER"};
// One second, unless given.
inline constexpr Event<void(std::optional<double> seconds)> WHITE_SCREEN{"IBookState.WHITE_SCREEN"};
// The popup grows from the touch.
inline constexpr Event<void(std::string chapterClass, int level, double x, double y)> OPEN_LEVEL_POPUP{
    "IBookState.OPEN_LEVEL_POPUP"};
inline constexpr Event<void()> SHOW_BOOK_MARKS{"IBookState.SHOW_BOOK_MARKS"};
// Makes the open book's bookmarks again, for chapters that have opened meanwhile.
inline constexpr Event<void()> UPDATE_CHAPTER_BUTTONS{"IBookState.UPDATE_CHAPTER_BUTTONS"};
// A tablet's book turns to that chapter, counted from 1.
inline constexpr Event<void(int chapter)> OPEN_PAGE{"IBookState.OPEN_PAGE"};
// A tablet's book screen puts the object beneath everything else.
inline constexpr Event<void(::DisplayObject* child)> PUSH_UNDER{"IBookState.PUSH_UNDER"};
// One chapter back, or on the first chapter as the back key.
inline constexpr Event<void()> BACK{"IBookState.BACK"};

// Answered with true by an in-game power-up while it is at work.
inline constexpr Event<bool()> POWERUP_INGAME_ACTIVE{"IBookState.POWERUP_INGAME_ACTIVE"};

} // namespace events::InterfaceEvents
