#include "platform/font.h"

#include "platform/log.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace platform {
namespace {

// Measures come in whole pixels, so they are taken at a size where that is precise enough for any other.
constexpr int MEASURING_SIZE = 1000;
constexpr size_t MAX_OPEN_SIZES = 16;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library counts its users, and has to outlive every face.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

// Between two bars, which neither overhang nor kern, a text measures what its glyphs advance.
int barredWidth(TTF_Font* face, std::u32string_view characters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters)
        text.push_back(static_cast<Uint16>(character));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(face, text.data(), &width, nullptr);
    return width;
}

GlyphMask trimmedCoverage(const SDL_Surface& surface) {
    const auto row = [&](int y) { return static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch; };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (row(y)[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0)
        return {};
    GlyphMask mask{left, top, right - left, bottom - top};
    for (int y = top; y < bottom; ++y)
        mask.coverage.insert(mask.coverage.end(), row(y) + left, row(y) + right);
    return mask;
}

} // namespace

struct Font::Faces {
    Face open(int pixelsPerEm) const {
        Face face(TTF_OpenFont(path.c_str(), pixelsPerEm), &TTF_CloseFont);
        if (face)
            TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        else
            logErrorOnce(fmt::format("Cannot read the font {}: {}", path, TTF_GetError()));
        return face;
    }

    TTF_Font* atSize(int pixelsPerEm) {
        if (!bySize.contains(pixelsPerEm)) {
            if (bySize.size() >= MAX_OPEN_SIZES)
                bySize.clear();
            bySize.emplace(pixelsPerEm, open(pixelsPerEm));
        }
        return bySize.at(pixelsPerEm).get();
    }

    Library library;
    std::string path;
    Face measuring{nullptr, &TTF_CloseFont};
    std::map<int, Face> bySize;
    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<uint64_t, double> kernings;
};

Font::Font(const std::string& path) : m_faces(std::make_unique<Faces>()) {
    m_faces->path = path;
    m_faces->measuring = m_faces->open(MEASURING_SIZE);
}

Font::~Font() = default;

const GlyphMetrics& Font::metrics(char32_t character) {
    const auto [entry, isNew] = m_faces->metrics.try_emplace(character);
    TTF_Font* face = m_faces->measuring.get();
    int left = 0, right = 0, low = 0, high = 0, advance = 0;
    if (isNew && face && TTF_GlyphMetrics32(face, character, &left, &right, &low, &high, &advance) == 0) {
        constexpr double EM = MEASURING_SIZE;
        entry->second = {advance / EM, left / EM, -high / EM, right / EM, -low / EM};
    }
    return entry->second;
}

double Font::kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = m_faces->kernings.try_emplace(uint64_t{first} << 32 | second);
    TTF_Font* face = m_faces->measuring.get();
    // The library's own kerning call knows only the legacy table, which OpenType fonts lack; its shaper knows both.
    if (isNew && face && std::max(first, second) <= UINT16_MAX) {
        const int together = barredWidth(face, std::u32string{first, second}) + barredWidth(face, {});
        const int apart = barredWidth(face, {&first, 1}) + barredWidth(face, {&second, 1});
        entry->second = static_cast<double>(together - apart) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphMask Font::rasterize(char32_t character, int pixelsPerEm) {
    TTF_Font* face = m_faces->atSize(pixelsPerEm);
    int left = 0, high = 0;
    if (!face || TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &high, nullptr) != 0)
        return {};
    // The palette indices of a shaded glyph are its coverage.
    const Surface surface(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          &SDL_FreeSurface);
    if (!surface)
        return {};
    // The surface starts at the pen and the font's ascent, or further out for a glyph that reaches beyond them.
    GlyphMask mask = trimmedCoverage(*surface);
    mask.left += std::min(left, 0);
    mask.top -= std::max(TTF_FontAscent(face), high);
    return mask;
}

} // namespace platform
