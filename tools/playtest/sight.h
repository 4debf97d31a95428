#pragma once

#include "engine/display/display_object.h"

#include <string>
#include <vector>

// What a player can see on the stage.
namespace playtest {

struct ShownText {
    // On one line.
    std::string text;
    // The part of it that is not clipped away.
    Rect area;
};

// In drawing order. A text that lies behind something else is listed all the same.
std::vector<ShownText> shownTexts();
// The middle of the topmost text that reads so, or else contains it, in any case.
std::optional<Point> findText(std::string_view text);

// The topmost object that is not hidden and passes the test, or null.
DisplayObject* findShown(const std::function<bool(const DisplayObject&)>& test);
template <class T>
T* findShown() {
    return dynamic_cast<T*>(findShown([](const DisplayObject& object) { return dynamic_cast<const T*>(&object); }));
}

// The names of the gems, a row a line, top first. Empty outside a level.
std::vector<std::string> boardRows();
// Whether the gems are at rest, with nothing between them and the finger.
bool boardIsWithinReach();

} // namespace playtest
