/*
 * Derives variants of a style by value, so the style they start from stays unchanged and calls can
 * be chained.
 */
#include "engine/text/text_field_style.h"

TextFieldStyle TextFieldStyle::withSize(double newSize) const {
    TextFieldStyle style = *this;
    style.size = newSize;
    return style;
}

TextFieldStyle TextFieldStyle::withColor(Color newColor) const {
    TextFieldStyle style = *this;
    style.color = newColor;
    return style;
}

TextFieldStyle TextFieldStyle::withSpacing(double letters, double lines) const {
    TextFieldStyle style = *this;
    style.letterSpacing = letters;
    style.lineSpacing = lines;
    return style;
}

TextFieldStyle TextFieldStyle::withFilters(Filters filters) const {
    // The values follow the order of the struct's fields, here and in whiteCopy(), so a field
    // added or moved there must be matched in both.
    return {fontName, size, letterSpacing, lineSpacing, color, std::move(filters)};
}

TextFieldStyle TextFieldStyle::whiteCopy() const {
    Filters filters;
    if (const auto* shadow = getNativeFilter<DropShadowFilter>()) {
        // A copy, so distance and the other settings stay and only the colour changes. Without a
        // shadow the list stays empty.
        DropShadowFilter white = *shadow;
        white.color = WHITE;
        filters.emplace_back(white);
    }
    return {fontName, size, letterSpacing, lineSpacing, WHITE, std::move(filters)};
}
