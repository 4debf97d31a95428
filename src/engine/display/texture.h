#pragma once

#include "engine/geometry.h"
#include "platform/renderer.h"

#include <functional>
#include <memory>
#include <vector>

// One sheet of texels. It reaches the GPU when it is first drawn, so a run without pictures never makes its pixels.
class TexturePage {
public:
    using PixelSource = std::function<platform::Bitmap()>;

    // The source is asked at most once. If it gives an empty bitmap, the page draws nothing.
    TexturePage(int width, int height, PixelSource source);
    virtual ~TexturePage() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Null if the pixels could not be had.
    virtual platform::GpuTexture* prepare(platform::Renderer& renderer);
    // Where a point in the page's own units lies on its GPU texture, from 0 to 1.
    virtual Point onTexture(Point point) const { return {point.x / m_width, point.y / m_height}; }
    // How many times taller the page is than the rows that `texture` holds of it from the top: where a picture lies
    // on the texture is stretched by it as it is drawn, so that it need not change whenever the texture does.
    virtual float rowsStretch(const platform::GpuTexture& /*texture*/) const { return 1; }
    // Lets its texels go until it is drawn again, if it can have them again then. A page made from a source, or the
    // common stack, keeps them.
    virtual void release() {}

private:
    int m_width;
    int m_height;
    PixelSource m_source;
    std::unique_ptr<platform::GpuTexture> m_gpu;
};

// A picture: a region of a page, and the size that it has on the stage. Copies share the page and keep it alive, so a
// store may be purged while its pictures still show. The default has no size and draws nothing.
class Texture {
public:
    Texture() = default;
    // A whole page, at `scale` texels per logical pixel.
    explicit Texture(std::shared_ptr<TexturePage> page, double scale = 1);
    // The texels of `region`, shown at `placement` within a picture of `size`; the rest of it is clear.
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, const Rect& placement, Point size,
            bool flipX = false);

    explicit operator bool() const { return m_page != nullptr; }
    double width() const { return m_size.x; }
    double height() const { return m_size.y; }

    // A part of this picture, given in its logical pixels.
    Texture subTexture(const Rect& area) const;

    const std::shared_ptr<TexturePage>& page() const { return m_page; }
    const Rect& placement() const { return m_placement; }
    // Where a point of the picture lies on the page, from 0 to 1.
    Point pageCoordinates(Point point) const;

private:
    Point texelAt(Point point) const;

    std::shared_ptr<TexturePage> m_page;
    Rect m_region;
    Rect m_placement;
    Point m_size;
    bool m_flipX = false;
};

using Textures = std::vector<Texture>;
