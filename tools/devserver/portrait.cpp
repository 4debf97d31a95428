/*
 * Draws a cartoon face with cairo and returns it as PNG bytes. A hash of the id picks the colours
 * and the hair style, so nothing has to be stored for a face to stay the same. The parts are discs
 * painted from back to front, each covering some of the one before.
 */
#include "devserver/social.h"

#include <cairo.h>

#include <numbers>

namespace devserver {
namespace {

constexpr double PI = std::numbers::pi;
constexpr uint32_t INK = 0x3B2342;
constexpr uint32_t BACKDROPS[] = {0x8FD3E8, 0xA9D46F, 0xF5BE4A, 0xFFB3C4, 0xC8A8F0};
constexpr uint32_t SKINS[] = {0xFFD9B8, 0xE0A878, 0x9A6238};
constexpr uint32_t HAIRS[] = {0x5A3820, 0xF0B43C, 0x2E2440, 0xC8502E};
// Deep colours: the leaderboard writes each friend's place in pale gold across the bottom of the picture.
constexpr uint32_t SHIRTS[] = {0x2F3E86, 0x1F6048, 0x7A2340, 0x4A2A6E, 0x274F6E};

void use(cairo_t* pen, uint32_t rgb) {
    cairo_set_source_rgb(pen, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// Angles grow clockwise from the right, as y points down. Closing the path turns a partial arc
// into a filled segment, and fill_preserve keeps that path for the outline.
void disc(cairo_t* pen, uint32_t rgb, double x, double y, double radius, double from = 0, double to = 2 * PI) {
    cairo_arc(pen, x, y, radius, from, to);
    cairo_close_path(pen);
    use(pen, rgb);
    cairo_fill_preserve(pen);
    use(pen, INK);
    cairo_stroke(pen);
}

} // namespace

std::string drawPortrait(const std::string& id, int width, int height) {
    // Unsigned, so a long id wraps around harmlessly. The id "A" gives 65: hair 65 % 4 = 1,
    // backdrop 65 % 5 = 0, skin 65 % 3 = 2.
    unsigned look = 0;
    for (const unsigned char letter : id)
        look = look * 31 + letter;
    const uint32_t hair = HAIRS[look % std::size(HAIRS)];

    // In a square of 100.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* pen = cairo_create(surface);
    cairo_scale(pen, width / 100.0, height / 100.0);
    cairo_set_line_width(pen, 3);
    use(pen, BACKDROPS[look % std::size(BACKDROPS)]);
    cairo_paint(pen);
    // Long hair, which must be painted before the face to lie behind it.
    if (look % 2)
        disc(pen, hair, 50, 54, 37);
    disc(pen, SHIRTS[look % std::size(SHIRTS)], 50, 112, 38);
    disc(pen, SKINS[look % std::size(SKINS)], 50, 50, 29);
    disc(pen, hair, 50, 48, 31, 1.08 * PI, 1.92 * PI);
    disc(pen, INK, 39, 52, 2);
    disc(pen, INK, 61, 52, 2);
    disc(pen, 0xFFFFFF, 50, 62, 9, 0, PI);

    std::string png;
    // Called with one piece of the PNG after another.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    return png;
}

} // namespace devserver
