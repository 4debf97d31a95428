/*
 * Draws a laid-out text from pictures it holds on to, and fetches them again from the shared atlas
 * when the text is stale, the chosen scale differs, or it switches between one whole picture and
 * single digits. Each draw settles the scale first, then the mode, then places the pieces. Both
 * decisions count draws, not time. A changed layout is sure to reach the pictures only after
 * invalidate().
 */
#include "engine/text/text_renderer.h"

#include "engine/runtime.h"
#include "engine/text/text_atlas.h"

#include <algorithm>
#include <cmath>

namespace {

// After this many draws without a change, a scale or a number has come to rest.
constexpr int DRAWS_TO_REST = 6;
constexpr double MIN_SCALE = 0.25;
// Of the window's scale. Beyond it a text is only ever flying past.
constexpr double MAX_MAGNIFICATION = 2.5;

bool isNumber(const TextLayout& layout) {
    return std::all_of(layout.glyphs.begin(), layout.glyphs.end(), [](const PlacedGlyph& glyph) {
        return std::u32string_view(U"0123456789,.:/+-x%").find(glyph.character) != std::u32string_view::npos;
    });
}

bool nearlyEqual(double first, double second) {
    return std::abs(first - second) < 1e-4;
}

} // namespace

// Starting at rest gives even a number one whole picture on its first draw.
TextRenderer::TextRenderer() : m_atlas(TextAtlas::shared()), m_drawsSinceChange(DRAWS_TO_REST) {}

void TextRenderer::draw(Painter& painter, const DrawState& state, const TextLayout& layout,
                        const TextFieldStyle& style) {
    const Matrix& matrix = state.transform;
    const double scale = chooseScale(std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)));

    const bool resting = m_drawsSinceChange >= DRAWS_TO_REST;
    // A change sets the count to 0, so a number that changes again within the next six draws goes
    // by digits; left alone, it becomes one picture on the seventh.
    const bool byDigits = !resting && (m_stale ? isNumber(layout) : m_byDigits);
    m_drawsSinceChange = m_stale ? 0 : std::min(m_drawsSinceChange + 1, DRAWS_TO_REST);
    if (m_stale || byDigits != m_byDigits || scale != m_pictureScale) {
        m_stale = false;
        m_byDigits = byDigits;
        m_pictureScale = scale;
        fetchPieces(layout, style);
    }

    const bool texelsArePixels = nearlyEqual(matrix.a, scale) && nearlyEqual(matrix.d, scale);
    for (const Piece& piece : m_pieces) {
        DrawState placed = state;
        placed.transform =
            matrix * Matrix::translation(layout.bounds.x + piece.origin.x, layout.bounds.y + piece.origin.y);
        // At one texel a pixel, a fractional position would blur the glyphs.
        if (texelsArePixels) {
            placed.transform.tx = std::round(placed.transform.tx);
            placed.transform.ty = std::round(placed.transform.ty);
        }
        painter.drawTexture(placed, piece.picture);
    }
}

double TextRenderer::chooseScale(double screenScale) {
    m_drawsAtScale = nearlyEqual(screenScale, m_screenScale) ? std::min(m_drawsAtScale + 1, DRAWS_TO_REST) : 0;
    m_screenScale = screenScale;

    const double windowScale = contentScale();
    // While the scale moves, the old picture stays unless it is too coarse: at window scale 2, a
    // picture made at 0.5 and now shown at 0.8 is replaced by one at 2.
    if (m_drawsAtScale < DRAWS_TO_REST)
        return m_pictureScale == 0 || (m_pictureScale < screenScale && m_pictureScale < windowScale) ? windowScale
                                                                                                     : m_pictureScale;
    // Returning the stored value keeps rounding noise from failing the exact comparison in draw().
    if (nearlyEqual(screenScale, m_pictureScale))
        return m_pictureScale;
    return std::max(MIN_SCALE, std::min(screenScale, windowScale * MAX_MAGNIFICATION));
}

void TextRenderer::fetchPieces(const TextLayout& layout, const TextFieldStyle& style) {
    m_pieces.clear();
    GlyphRun run{layout.glyphs, style.withSize(layout.fontSize), m_pictureScale};
    if (!m_byDigits) {
        m_pieces.push_back({m_atlas->pictureOf(run), {}});
        return;
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The pen's x goes into the piece's origin, not the run, so equal digits on a line ask for
        // the same picture.
        run.glyphs = {{glyph.character, {0, glyph.pen.y}}};
        m_pieces.push_back({m_atlas->pictureOf(run), {glyph.pen.x, 0}});
    }
}
