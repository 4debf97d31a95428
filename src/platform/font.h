#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// How much of each pixel a glyph covers, from 0 to 255.
struct GlyphMask {
    // Of the top left pixel, from the pen on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// A glyph's measures in ems, from the pen on the baseline; y grows downwards.
struct GlyphMetrics {
    double advance = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A font file. One that cannot be read is reported once, and then measures and draws nothing.
class Font {
public:
    explicit Font(const std::string& path);
    ~Font();

    // Measures are remembered, and need no rasterising.
    const GlyphMetrics& metrics(char32_t character);
    // In ems; negative draws the pair together.
    double kerning(char32_t first, char32_t second);

    GlyphMask rasterize(char32_t character, int pixelsPerEm);

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
};

} // namespace platform
