#pragma once

#include "engine/text/filters.h"

#include <string>

// The display face, for titles, numbers and buttons.
inline constexpr const char* FONT_GROBOLD = "GroboldTTF";
// A plain face of the same measure as the one that tools are usually labelled in.
inline constexpr const char* FONT_ARIAL = "Arial";
// The handwriting face, for what characters say. It also stands in for any name that is not known.
inline constexpr const char* FONT_CINNAMON = "CinnamonCake";

// The look of a text. A one-off look is written in place, and a variant is derived:
//
//     {.size = 25, .nativeFilters = {DropShadowFilter{.distance = 2}}}
//     Styles::whiteBlack.withSize(15).withFilters({})
struct TextFieldStyle {
    std::string fontName = FONT_GROBOLD;
    double size = 12;
    double letterSpacing = 0;
    double lineSpacing = 0;
    Color color = WHITE;
    Filters nativeFilters;

    bool operator==(const TextFieldStyle&) const = default;

    TextFieldStyle withSize(double newSize) const;
    TextFieldStyle withColor(Color newColor) const;
    TextFieldStyle withSpacing(double letters, double lines = 0) const;
    TextFieldStyle withFilters(Filters filters) const;
    // For a copy that lights the text up: all white, with only the first drop shadow, which is white too.
    TextFieldStyle whiteCopy() const;

    // The first filter of a kind, or null.
    template <class Kind>
    const Kind* getNativeFilter() const {
        for (const BitmapFilter& filter : nativeFilters)
            if (const Kind* found = std::get_if<Kind>(&filter))
                return found;
        return nullptr;
    }
};
