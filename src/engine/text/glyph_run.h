#pragma once

#include "engine/text/text_layout.h"

// All that decides the pixels of a text: its glyphs, their look, and the pixels per logical pixel.
struct GlyphRun {
    std::vector<PlacedGlyph> glyphs;
    TextFieldStyle style;
    double scale = 1;

    bool operator==(const GlyphRun&) const = default;

    // The pixels that the glyphs and their filters reach, from the origin of the pens.
    platform::PixelRect area() const;
    // A bitmap of that area.
    platform::Bitmap rasterize() const;
};
