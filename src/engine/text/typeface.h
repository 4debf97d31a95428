#pragma once

#include "platform/font.h"

#include <string_view>
#include <unordered_map>

// The font behind one of the game's font names, sized so that it fills the boxes of the layouts.
// Measures are in units of the font size.
class Typeface {
public:
    static constexpr double LINE_HEIGHT = 1.2;

    // An unknown name gives the handwriting face.
    static Typeface& named(std::string_view fontName);

    Typeface(const std::string& path, double emsPerSize);

    double advance(char32_t character);
    double kerning(char32_t first, char32_t second);
    // Around the glyph's ink, from the pen on the baseline.
    platform::GlyphMetrics ink(char32_t character);
    // From the top of a line. Capitals stand in the middle of it.
    double baseline() { return (LINE_HEIGHT - ink('H').top) / 2; }

    // The mask stays valid until the next call.
    const platform::GlyphMask& mask(char32_t character, double pixelSize);

private:
    platform::Font m_font;
    double m_emsPerSize;
    std::unordered_map<uint64_t, platform::GlyphMask> m_masks;
    size_t m_maskBytes = 0;
};
