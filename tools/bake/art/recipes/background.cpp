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
                                 R"(<stop offset="1" stop-color="#2a1640" stop-opacity=".45"/></radialGradient>)";

/// Shows the upper two thirds and lets the rest fade away.
constexpr const char* FADE = R"(<linearGradient x2="0" y2="1"><stop offset=".65" stop-color="#fff"/>)"
                             R"(<stop offset="1" stop-color="#000"/></linearGradient>)";

Markup stone(const std::string& colour, double cornerRadius) {
    const auto slab = [&](double drop, const std::string& paint) {
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", -STONE.x / 2,
                           drop - (STONE.y + STONE_THICKNESS) / 2, STONE.x, STONE.y, cornerRadius, paint);
    };
    return {slab(STONE_THICKNESS, R"(fill="#2a1640" opacity=".22")") + slab(0, "fill=\"" + colour + "\"")};
}

/// Every other garden slot is a little lighter, so that the lawn is not one flat colour.
Markup mownSquares(Device device) {
    const rings::Ring garden = rings::garden(device);
    const double side = (garden.right - garden.left) / garden.stepsPerSide * 0.72;
    Markup squares;
    for (int slot = 0; slot < garden.slotCount(); slot += 2)
        squares.body +=
            fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" rx="12" fill="#fff" fill-opacity=".07"/>)",
                        garden.slot(slot).x - side / 2, garden.slot(slot).y - side / 2, side);
    return squares;
}

Markup ringPath(const Line& line, Device device, Drawings& drawings) {
    line.allow(0, "path lawn stones round");
    const rings::Ring ring = rings::border(device);
    Markup path{fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="2" fill="{}" stroke="{}" )"
                            R"(stroke-width="{}" stroke-linejoin="round"/>)",
                            ring.left, ring.top, ring.right - ring.left, ring.bottom - ring.top,
                            line.text("lawn", "#66ab5e"), line.text("path", "#c9a06a"), PATH_WIDTH)};
    path += mownSquares(device);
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
