#pragma once

#include "core/component.h"
#include "engine/text/text_field.h"

// A caption whose letters stand on an arch and are spread to fill it, for banners and ribbons. It has its size from the
// start, with the top left corner of its letters at the origin:
//
//     add<CurvedText>(upperPhrase("reward"), Styles::yellowOrangeBanner, 1400, -8, 8)->centerPivot();
//
// No caption of the game hangs below its arch or shows its letters' boxes, so neither a downward direction nor
// showLetterBorder is offered.
class CurvedText : public SpriteComponent, public Readable {
public:
    // The angles are degrees, clockwise from the top of the circle. The letters of a text too long for the arch
    // overlap.
    CurvedText(std::string text, TextFieldStyle style, double radius, double startAngle, double endAngle);

    const std::string& text() const override { return m_text; }
    // An empty text changes nothing.
    void setText(std::string text);
    const TextFieldStyle& style() const { return m_style; }

    // The length of arch that the letters take when they touch: a longer text overlaps.
    static double lettersWidth(std::string_view text, const TextFieldStyle& style);
    // The style at the largest size, up to its own, at which the text's letters stand apart on the arch.
    static TextFieldStyle fitted(std::string_view text, TextFieldStyle style, double radius, double halfAngle);

private:
    void layOutLetters();

    std::string m_text;
    TextFieldStyle m_style;
    double m_radius;
    // In radians.
    double m_startAngle;
    double m_totalAngle;
};
