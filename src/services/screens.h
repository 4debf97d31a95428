#pragma once

#include "core/registry.h"

#include <string>
#include <vector>

class Object;
class State;

// What a screen is opened with. Each reads the fields that concern it.
struct ScreenArguments {
    // A level: its number in the chapter, from 1, and the power-ups chosen for it.
    int level = 0;
    std::vector<std::string> powerups;
    // The book screens, and the way back to them: where to open. Empty for the shelf.
    std::string bookId;
    std::string chapterId;
};

// The names that Game::setState takes. A level's is its chapter's `callClass`, in full or by its last piece.
namespace Screens {

inline constexpr std::string_view MAIN_MENU = "MainMenuState";
inline constexpr std::string_view BOOK = "BookState";
inline constexpr std::string_view BOOK_PHONE = "BookStatePhone";
inline constexpr std::string_view LOADING_BACK = "LoadingBackState";

// The book screen of this kind of device.
std::string_view book();

Registry<State*(Object& owner, const ScreenArguments& arguments)>& registry();

} // namespace Screens
