/*
 * Turns a font name into a shared typeface and gives its measures and glyph masks. The font
 * reports in ems, and each result is multiplied by m_emsPerSize to fit the game's font sizes.
 * Masks are rasterised on demand and kept by character and whole pixel size.
 */
#include "engine/text/typeface.h"

#include "engine/text/text_field_style.h"
#include "platform/font_files.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t MAX_MASK_BYTES = 1 << 20;
// Outlines grow into the blanks, and would run words together.
constexpr double MIN_BLANK_WIDTH = 0.3;

bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

} // namespace

Typeface& Typeface::named(std::string_view fontName) {
    // Each face is built when its name is first asked for, then shared with its masks by later
    // callers.
    if (fontName == FONT_GROBOLD) {
        static Typeface display(platform::fontFile("GroboldTTF"), 1.12);
        return display;
    }
    if (fontName == FONT_ARIAL) {
        static Typeface plain(platform::fontFile("Arial"), 1.0);
        return plain;
    }
    static Typeface handwriting(platform::fontFile("CinnamonCake"), 1.0);
    return handwriting;
}

Typeface::Typeface(const std::string& path, double emsPerSize) : m_font(path), m_emsPerSize(emsPerSize) {}

double Typeface::advance(char32_t character) {
    const double width = m_font.metrics(character).advance * m_emsPerSize;
    return character == ' ' ? std::max(width, MIN_BLANK_WIDTH) : width;
}

double Typeface::kerning(char32_t first, char32_t second) {
    // Kerned digits would make a counter tremble, and glyphs are drawn singly, so an f joins no ligature.
    if (isDigit(first) || isDigit(second) || first == 'f')
        return 0;
    // Blanks keep exactly the width that advance() gives them.
    if (first == ' ' || second == ' ')
        return 0;
    return m_font.kerning(first, second) * m_emsPerSize;
}

// The advance in here is the font's own, without the minimum that advance() sets for a blank.
platform::GlyphMetrics Typeface::ink(char32_t character) {
    const platform::GlyphMetrics& ems = m_font.metrics(character);
    const double k = m_emsPerSize;
    return {ems.advance * k, ems.left * k, ems.top * k, ems.right * k, ems.bottom * k};
}

const platform::GlyphMask& Typeface::mask(char32_t character, double pixelSize) {
    // Emptying comes before the lookup, so the mask about to be returned survives; the total may
    // pass the limit by one mask.
    if (m_maskBytes > MAX_MASK_BYTES) {
        m_masks.clear();
        m_maskBytes = 0;
    }
    // At 1.12 ems, sizes 19.5 and 20 come to 21.84 and 22.4 pixels and share the 22-pixel mask.
    const int pixelsPerEm = std::max(1, static_cast<int>(std::lround(pixelSize * m_emsPerSize)));
    const auto [entry, isNew] = m_masks.try_emplace(uint64_t{character} << 32 | static_cast<uint32_t>(pixelsPerEm));
    if (isNew) {
        entry->second = m_font.rasterize(character, pixelsPerEm);
        m_maskBytes += entry->second.coverage.size();
    }
    return entry->second;
}
