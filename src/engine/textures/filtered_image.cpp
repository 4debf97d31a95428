#include "engine/textures/filtered_image.h"

#include "engine/assets/densities.h"
#include "engine/runtime.h"

#include <cmath>

namespace {

// A picture and its filters. Only the GPU has the picture's pixels, so they are read back from it to be filtered.
class FilteredPage : public TexturePage {
public:
    FilteredPage(Texture source, Filters filters, const Rect& area)
        : TexturePage(static_cast<int>(area.width), static_cast<int>(area.height), nullptr),
          m_source(std::move(source)), m_filters(std::move(filters)), m_corner(area.x, area.y) {}

    platform::GpuTexture* prepare(platform::Renderer& renderer) override {
        if (const int scale = texelsPerPixel(); scale > m_scale) {
            m_scale = scale;
            platform::Bitmap bitmap = sourcePixels(renderer);
            applyFilters(bitmap, m_filters, m_scale);
            m_result = renderer.createTexture(bitmap);
        }
        return m_result.get();
    }

private:
    // In whole steps, since filtering again at every size that a dragged window passes would make it lag. A window
    // little larger than the stage draws the pictures themselves at one texel a pixel, and so their filters too.
    static int texelsPerPixel() {
        const double windowScale = contentScale();
        return densities::leanFor(windowScale) ? 1 : static_cast<int>(std::ceil(windowScale));
    }

    platform::Bitmap sourcePixels(platform::Renderer& renderer) const {
        const auto target = renderer.createTarget(width() * m_scale, height() * m_scale);
        Painter(renderer, target.get())
            .drawTexture({Matrix::scaling(m_scale, m_scale) * Matrix::translation(-m_corner.x, -m_corner.y)}, m_source);
        renderer.setTarget(target.get());
        platform::Bitmap bitmap = renderer.readPixels();
        renderer.setTarget(nullptr);
        return bitmap;
    }

    Texture m_source;
    Filters m_filters;
    Point m_corner;
    int m_scale = 0;
    std::unique_ptr<platform::GpuTexture> m_result;
};

Rect grownToWholePixels(const Rect& area) {
    const Point corner(std::floor(area.x), std::floor(area.y));
    return {corner.x, corner.y, std::ceil(area.right()) - corner.x, std::ceil(area.bottom()) - corner.y};
}

} // namespace

FilteredImage::FilteredImage(const Texture& texture, Filters filters)
    : Quad(texture.width(), texture.height()),
      m_area(grownToWholePixels(filteredBounds({0, 0, texture.width(), texture.height()}, filters))) {
    if (texture)
        m_filtered = Texture(std::make_shared<FilteredPage>(texture, std::move(filters), m_area));
}

void FilteredImage::draw(Painter& painter, const DrawState& state) {
    painter.drawTexture({state.transform * Matrix::translation(m_area.x, m_area.y), state.alpha, state.blend},
                        m_filtered, color());
}
