#pragma once

#include "engine/display/painter.h"

#include <span>

// The window's picture, kept between frames, so that a frame draws again only where it differs from the last one: a
// still screen whose ambient animations touch a few places costs little more than what they touch.
//
// Where the window keeps its pixels from one present to the next, the changed places are drawn straight into it, with
// those that a window whose buffers take turns shows from an older picture. Elsewhere the picture is kept in a texture
// of its own, brought up to date there, and copied to the window.
//
// Two frames are compared quad by quad, in drawing order. Where a quad is new or gone, or its page's pixels have
// changed, its pixels are drawn again, with every quad of the new frame that lies there. Elsewhere the same quads, of
// the same pixels, cover each pixel in the same order, so the picture is the one a whole frame would make.
class RetainedFrame {
public:
    // Brings the window's picture up to date with `quads`, which a painter noted for a window of this size. Says how
    // many draw calls that took.
    int draw(platform::Renderer& renderer, std::vector<PaintedQuad> quads, int width, int height);
    // Whether the last draw changed what the window holds, which then wants presenting.
    bool drewAnything() const { return !m_redrawn.empty() || m_picture; }
    // The next frame is drawn whole, as after anything that the quads cannot tell.
    void forget();

    // Where the last frame was drawn again, in the target's pixels: nowhere, a few areas, or all of it.
    const std::vector<platform::PixelRect>& redrawn() const { return m_redrawn; }
    // What the last frame was made of.
    std::vector<PaintedQuad> quads() const;

private:
    struct Noted {
        PaintedQuad quad;
        uint64_t version;
        size_t hash;
        // The pixels it may cover.
        platform::PixelRect reach;
    };

    // Where the quads changed, and where the window shows an older picture than the last one.
    std::vector<platform::PixelRect> changedAreas(const std::vector<Noted>& frame,
                                                  const std::vector<platform::PixelRect>& behind);
    // The last quad that hides all beneath it in an area, where the area's redraw can start.
    static std::optional<size_t> coveredFrom(const platform::PixelRect& area, const std::vector<Noted>& frame);
    // Each area starts again from black, as a whole frame does, or from the quad that covers it, and shows the quads
    // that lie there. Says how many start from black.
    int paintAreas(Painter& painter, std::span<const platform::PixelRect> areas, const std::vector<Noted>& frame) const;

    // Null where the window keeps its own pixels.
    std::unique_ptr<platform::GpuTexture> m_picture;
    // What the window said of its pixels when they were last drawn into.
    std::optional<uint64_t> m_windowPixels;
    int m_width = 0;
    int m_height = 0;
    std::vector<Noted> m_last;
    std::vector<platform::PixelRect> m_redrawn;
    // Kept from frame to frame only for their storage.
    std::vector<Noted> m_next;
    // A byte a tile rather than a bit: they are marked and read a few thousand times a frame.
    std::vector<uint8_t> m_tiles;
    // Of the last frame's quads: hash and place, in that order.
    std::vector<std::pair<size_t, size_t>> m_places;
};
