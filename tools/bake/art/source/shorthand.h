#pragma once

#include "bake/art/source/drawings.h"

// What our SVG files may write beyond plain SVG. Each function takes its shorthand out of the attributes.
namespace bake::shorthand {

/// Removes an attribute and returns its value, or an empty text.
std::string take(Attributes& attributes, const std::string& name);

/// Where the element's copies go, by `at`, `scatter`, `spin` and `transform`.
std::vector<Affine> takePlaces(Attributes& attributes, const Location& where);

/// Turns <o> and <box> into an ellipse and a rectangle; returns the tag to write.
std::string expandShape(const std::string& tag, Attributes& attributes, const Location& where);

/// The shape as path data, or an empty text for one that has no such form here.
std::string outlineOf(const std::string& tag, const Attributes& attributes);

/// The gradient element for "#top>#bottom" or "o#centre>#rim".
std::string gradient(const std::string& paint);

} // namespace bake::shorthand
