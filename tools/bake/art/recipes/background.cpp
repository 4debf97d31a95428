#include "bake/art/recipes/background.h"

#include "bake/art/recipes/collage.h"
#include "bake/rings.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr double PATH_WIDTH = 54;
constexpr Vec STONE{46, 42};
constexpr double STONE_THICKNESS = 4;

constexpr const char* VIGNETTE = R"(<radialGradient r=".75"><stop offset=".62" stop-color="#2a1640" stop-opacity="0"/>)"
                                 R"(<stop offset="1" stop-color="#2a1640" stop-opacity=".34"/></radialGradient>)";

/// Shows the upper two thirds and lets the rest fade away.
constexpr const char* FADE = R"(<linearGradient x2="0" y2="1"><stop offset=".65" stop-color="#fff"/>)"
                             R"(<stop offset="1" stop-color="#000"/></linearGradient>)";

/// Keeps the ground's middle, where the board stands, a little lighter than its edges.
constexpr const char* GROUND_LIGHT =
    R"(<radialGradient r=".72"><stop offset=".55" stop-color="#2a1640" stop-opacity="0"/>)"
    R"(<stop offset="1" stop-color="#2a1640" stop-opacity=".16"/></radialGradient>)";

Markup stone(const std::string& colour, double cornerRadius) {
    const auto slab = [&](double drop, double inset, const std::string& paint) {
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", inset - STONE.x / 2,
                           drop + inset - (STONE.y + STONE_THICKNESS) / 2, STONE.x - 2 * inset, STONE.y - 2 * inset,
                           cornerRadius - inset, paint);
    };
    const std::string own = "fill=\"" + colour + "\"";
    return {slab(STONE_THICKNESS + 1, -0.5, R"(fill="#2a1640" opacity=".3")") + slab(STONE_THICKNESS - 1, 0, own) +
            slab(STONE_THICKNESS - 1, 0, R"(fill="#5a2450" opacity=".25")") + slab(0, 0, own) +
            slab(0, 0, R"(fill="#fff" opacity=".5")") + slab(0.8, 1.2, own)};
}

/// A line along the middle of the path.
Markup alongPath(const rings::Ring& ring, const std::string& colour, double width, double opacity = 1,
                 double drop = 0) {
    return {fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="2" fill="none" stroke="{}" )"
                        R"(stroke-width="{}" opacity="{}" stroke-linejoin="round"/>)",
                        ring.left, ring.top + drop, ring.right - ring.left, ring.bottom - ring.top, colour, width,
                        opacity)};
}

/// What the path encloses: a colour, and on it a drawing whose origin lies in the middle.
Markup ground(const Line& line, const rings::Ring& ring, Drawings& drawings) {
    const Vec size{ring.right - ring.left, ring.bottom - ring.top};
    const auto sheet = [&](const std::string& paint) {
        return fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", size.x, size.y, paint);
    };
    Markup ground{sheet(line.text("lawn", "#66ab5e"))};
    for (const std::string& name : line.list("ground", ""))
        ground += restingDrawing(name, line.where, drawings).placed(Affine::moving(size * 0.5));
    ground.body += sheet("url(#" + ground.define(GROUND_LIGHT) + ")");
    return ground.clipped(size, 0).placed(Affine::moving({ring.left, ring.top}));
}

Markup ringPath(const Line& line, Device device, Drawings& drawings) {
    line.allow(0, "path lawn ground stones round");
    const rings::Ring ring = rings::border(device);
    const std::string colour = line.text("path", "#c9a06a");
    Markup path = ground(line, ring, drawings);
    path += alongPath(ring, "#2a1640", PATH_WIDTH + 14, 0.08, 3);
    path += alongPath(ring, "#2a1640", PATH_WIDTH + 6, 0.16, 3);
    path += alongPath(ring, colour, PATH_WIDTH + 4);
    path += alongPath(ring, "#2a1640", PATH_WIDTH + 4, 0.35);
    path += alongPath(ring, colour, PATH_WIDTH);

    std::vector<Markup> stones;
    for (const std::string& name : line.list("stones", "#f5d4c4,#fbeccb"))
        stones.push_back(name.starts_with('#') ? stone(name, line.number("round", 13))
                                               : restingDrawing(name, line.where, drawings));
    for (int slot = 0; slot < ring.slotCount(); ++slot)
        path += stones[slot % stones.size()].placed(Affine::moving({ring.slot(slot).x, ring.slot(slot).y}));
    return path;
}

} // namespace

Markup levelBackground(const Markup& scenery, const Line& ring, Device device, Drawings& drawings) {
    // The game draws backgrounds without blending, so nothing may be left transparent.
    const std::string stage =
        fmt::format(R"(<rect width="{}" height="{}")", facts(device).stageWidth, facts(device).stageHeight);
    Markup background{stage + R"( fill="#2a1640"/>)"};
    background += scenery;
    background += ringPath(ring, device, drawings);
    background.body += stage + " fill=\"url(#" + background.define(VIGNETTE) + ")\"/>";
    return background;
}

/// The ring takes a phone's whole width, and only a strip above and one below it stay in view. Above goes the whole
/// skyline, made smaller; below, the middle of the ground, made larger. The seam lies behind the board.
Markup sceneryForPhone(const Markup& scenery) {
    constexpr DeviceFacts TABLET = facts(Device::TABLET);
    constexpr DeviceFacts PHONE = facts(Device::PHONE);
    constexpr double SMALLER = double(PHONE.stageWidth) / TABLET.stageWidth;
    constexpr double LARGER = double(PHONE.stageHeight) / TABLET.stageHeight;

    Markup skyline = scenery;
    const std::string fade = skyline.define(FADE);
    const std::string mask =
        skyline.define(fmt::format(R"svg(<mask><rect width="{}" height="{}" fill="url(#{})"/></mask>)svg",
                                   TABLET.stageWidth, TABLET.stageHeight, fade));
    Markup result = scenery.placed(Affine::placing({(PHONE.stageWidth - TABLET.stageWidth * LARGER) / 2, 0}, LARGER));
    return result += skyline.within("mask=\"url(#" + mask + ")\"").placed(Affine::scaling(SMALLER, SMALLER));
}

} // namespace bake
