#pragma once

#include "engine/text/text_field_style.h"

#include <functional>
#include <string>
#include <string_view>

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

// The directions in which a box takes the size of its text. With a free width, lines break only at "\n".
enum class AutoSize { NONE, HORIZONTAL, VERTICAL, BOTH };

// The room that a text is given.
struct TextBox {
    Point size;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    AutoSize autoSize = AutoSize::NONE;
};

struct PlacedGlyph {
    char32_t character;
    // On the baseline, from the top left corner of the text's bounds.
    Point pen;

    bool operator==(const PlacedGlyph&) const = default;
};

// Where the glyphs of a text go.
struct TextLayout {
    // Without the blanks.
    std::vector<PlacedGlyph> glyphs;
    // Below the style's where the text had to shrink.
    double fontSize = 0;
    int lineCount = 0;
    // The lines within the box, and the box after auto-sizing.
    Rect bounds;
    Point boxSize;
};

// Wraps at blanks and after hyphens, and shrinks a text that would not fit. Nothing is ever cut off.
// Centred lines are evened out.
TextLayout layOutText(std::string_view text, const TextFieldStyle& style, const TextBox& box);

// The size of a text that has all the room it wants.
Point measureText(std::string_view text, const TextFieldStyle& style);

// What `compose` makes of a name that would otherwise shrink below the smallest size given: the name is cut, by whole
// letters, to the longest start that still fits the box at that size or larger, and ends in an ellipsis. A letter
// keeps at most two accents, as many as fit between two lines.
std::string cutNameToFit(std::string_view name, const std::function<std::string(const std::string&)>& compose,
                         const TextFieldStyle& style, const TextBox& box, double smallestSize);
// The same for a text that is the name alone.
std::string cutNameToFit(std::string_view name, const TextFieldStyle& style, const TextBox& box, double smallestSize);
