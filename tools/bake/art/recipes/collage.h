#pragma once

#include "bake/art/catalogue.h"

namespace bake {

/// A drawing set down somewhere, written "alice:cheer:0.4@200,300,-1.2" for drawing, pose, x, y and scale.
struct Placed {
    std::string drawing;
    Markup markup;
    Vec at;
    double scale = 1;
    double degrees = 0;

    static Placed read(const std::string& word, const Location& where, Drawings& drawings);
};

Markup restingDrawing(const std::string& id, const Location& where, Drawings& drawings);

/// A picture of the given size, from a line that names a view of the scenery, "x,y,width", and then what stands in it.
Markup readCollage(const Line& line, const std::string& scenery, Vec size, Drawings& drawings);

/// Rounds the picture's corners and gives it a gold rim.
Markup framed(const Markup& picture, Vec size, double cornerRadius);

/// For a picture whose top left corner is the origin.
Framing croppedTo(Vec size);

} // namespace bake
