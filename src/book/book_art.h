#pragma once

#include "engine/geometry.h"

#include <string_view>

class DisplayObjectContainer;
class Image;
class ParticleEmitter;

// What all the pieces of the book screens do with their art.
namespace book_art {

// A picture of the menu store with its top left corner, or its centre, at the point.
Image* addFromCorner(DisplayObjectContainer& parent, std::string_view name, Point at = {});
Image* addCentered(DisplayObjectContainer& parent, std::string_view name, Point at = {});

// An emitter of the common store, not yet started.
ParticleEmitter* addEmitter(DisplayObjectContainer& parent, std::string_view particleFile, std::string_view texture);

} // namespace book_art
