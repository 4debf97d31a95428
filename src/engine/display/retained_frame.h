#pragma once

#include "engine/display/painter.h"

// The window's picture, kept between frames in a texture of its own, so that a frame draws again only where it differs
// from the last one: a still screen whose ambient animations touch a few places costs little more than showing it.
//
// Two frames are compared quad by quad, in drawing order. Where a quad is new or gone, or its page's pixels have
// changed, its pixels are drawn again, with every quad of the new frame that lies there. Elsewhere the same quads, of
// the same pixels, cover each pixel in the same order, so the picture is the one a whole frame would make.
class RetainedFrame {
public:
    // Brings the picture up to date with `quads`, which a painter noted for a target of this size, and draws it onto
    // the renderer's current target. Says how many draw calls that took.
    int draw(platform::Renderer& renderer, std::vector<PaintedQuad> quads, int width, int height);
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
    };

    std::vector<platform::PixelRect> changedAreas(const std::vector<Noted>& frame) const;
    size_t pagesIn(const std::vector<platform::PixelRect>& areas, const std::vector<Noted>& frame) const;
    int paint(platform::Renderer& renderer, const std::vector<Noted>& frame);

    std::unique_ptr<platform::GpuTexture> m_picture;
    int m_width = 0;
    int m_height = 0;
    std::vector<Noted> m_last;
    std::vector<platform::PixelRect> m_redrawn;
};
