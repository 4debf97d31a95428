/*
 * Turns words of a manifest line into placed drawings and assembles them into one picture. The
 * scenery goes in first, zoomed so that the requested view spans the picture's width, and the
 * other drawings are added in the order of their words. Rounding the corners and adding a rim is a
 * separate step that takes a finished picture.
 */
#include "bake/art/recipes/collage.h"

#include <fmt/core.h>

namespace bake {

Placed Placed::read(const std::string& word, const Location& where, Drawings& drawings) {
    const size_t mark = word.rfind('@');
    if (mark == std::string::npos)
        throw Error(where, "expected drawing@x,y, not '" + word + "'");
    const std::vector<double> place = parseNumbers(word.substr(mark + 1), 2, 4, where);
    const auto [drawing, pose] = cutAt(word.substr(0, mark), ':');
    // A trailing ^ asks for the drawing as seen from behind. The bool counts as 1 in the
    // subtraction below, which drops just that character.
    const bool fromBehind = drawing.ends_with('^');
    const Role role{.where = where,
                    .drawing = drawing.substr(0, drawing.size() - fromBehind),
                    .motion = pose,
                    .fromBehind = fromBehind,
                    .sideways = true};
    // The pose is sampled halfway through, unlike a resting drawing, which is taken at 0. Two
    // numbers after the @ give only the position; a third sets the scale and a fourth the degrees.
    return {role.drawing,
            drawings.cast(role).at(0.5),
            {place[0], place[1]},
            place.size() > 2 ? place[2] : 1,
            place.size() > 3 ? place[3] : 0};
}

Markup restingDrawing(const std::string& id, const Location& where, Drawings& drawings) {
    return drawings.cast({.where = where, .drawing = id}).at(0);
}

Markup readCollage(const Line& line, const std::string& scenery, Vec size, Drawings& drawings) {
    line.allow(line.words.size(), "in");
    const std::vector<double> view = parseNumbers(line.word(0, "a view of the scenery, x,y,width"), 3, 3, line.where);
    if (view[2] <= 0)
        throw Error(line.where, "the view's width must be above 0");
    // For a view of 100,50,320 in a picture 640 wide the zoom is 2, and the scenery moves by
    // -200,-100, which brings its point 100,50 to the picture's top left corner.
    const double zoom = size.x / view[2];
    Markup collage = restingDrawing(line.text("in", scenery), line.where, drawings)
                         .placed(Affine::placing(Vec{view[0], view[1]} * -zoom, zoom));
    for (size_t i = 1; i < line.words.size(); ++i) {
        const Placed placed = Placed::read(line.words[i], line.where, drawings);
        collage += placed.markup.placed(Affine::placing(placed.at, placed.scale, placed.degrees));
    }
    return collage;
}

Markup framed(const Markup& picture, Vec size, double cornerRadius) {
    // The dark stroke is 9 wide and centred 4.5 inside the edge, so it just reaches the border,
    // and the gold one covers it from 2.25 to 6.75. The clip's radius is larger by the inset to
    // follow the dark stroke's outer edge.
    constexpr double INSET = 4.5;
    Markup result = picture.clipped(size, cornerRadius + INSET);
    for (const auto& [colour, width] : {std::pair{"#3b2342", 2 * INSET}, {"#f5be4a", INSET}})
        result.body += fmt::format(
            R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" fill="none" stroke="{4}" stroke-width="{5}"/>)",
            INSET, size.x - 2 * INSET, size.y - 2 * INSET, cornerRadius, colour, width);
    return result;
}

Framing croppedTo(Vec size) {
    return {.size = size, .pivot = Vec{}, .cropped = true};
}

} // namespace bake
