#include "engine/textures/render_texture.h"

#include "engine/display/sprite.h"
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MOST_TEXELS_A_SIDE = 4096;

int wholeTexels(double length) {
    return std::max(1, static_cast<int>(std::ceil(length)));
}

} // namespace

// Holds what was drawn, and plays it into a target of the window's scale whenever either has changed.
class RenderTexture::Page : public TexturePage {
public:
    Page(double width, double height) : TexturePage(wholeTexels(width), wholeTexels(height), nullptr) {}

    // `draw` is given a painter and the transform from logical pixels to that painter's.
    template <class Draw>
    void record(Draw draw) {
        // Texts choose their sharpness by the scale that they are drawn at.
        Layer layer{contentScale(), {}};
        {
            Painter painter(layer.batches);
            draw(painter, Matrix::scaling(layer.scale, layer.scale));
        }
        // A picture cannot be drawn from while it is drawn into, and would keep itself alive for ever.
        std::erase_if(layer.batches, [this](const RecordedBatch& batch) { return batch.page.get() == this; });
        m_layers.push_back(std::move(layer));
        m_stale = true;
    }

    void clear() {
        m_layers.clear();
        m_stale = true;
    }

    void releaseAfterUse(std::shared_ptr<TexturePage> page) { m_released.push_back(std::move(page)); }

    platform::GpuTexture* prepare(platform::Renderer& renderer) override {
        const double scale = texelsPerPixel();
        const Point texels = texelsAt(scale);
        m_scale = scale;
        if (std::exchange(m_texels, texels) != texels) {
            m_target = renderer.createTarget(static_cast<int>(texels.x), static_cast<int>(texels.y));
            m_stale = true;
        }
        if (std::exchange(m_stale, false) && m_target)
            paint(renderer);
        return m_target.get();
    }

    // Painted at the window's scale, and not stretched to whole texels, so that where the window shows it at its
    // own size each texel falls on a pixel.
    Point onTexture(Point point) const override {
        const double scale = texelsPerPixel();
        const Point texels = texelsAt(scale);
        return {point.x * scale / texels.x, point.y * scale / texels.y};
    }

private:
    struct Layer {
        double scale;
        std::vector<RecordedBatch> batches;
    };

    double texelsPerPixel() const { return std::min(contentScale(), MOST_TEXELS_A_SIDE / std::max(width(), height())); }
    Point texelsAt(double scale) const { return {wholeTexels(width() * scale), wholeTexels(height() * scale)}; }

    void paint(platform::Renderer& renderer) {
        renderer.setTarget(m_target.get());
        renderer.clear(BLACK, 0);
        {
            Painter painter(renderer, m_target.get());
            for (const Layer& layer : m_layers)
                for (const RecordedBatch& batch : layer.batches)
                    painter.replay(batch, Point(m_scale, m_scale) * (1 / layer.scale));
        }
        for (const std::shared_ptr<TexturePage>& page : m_released)
            page->release();
    }

    std::vector<Layer> m_layers;
    std::vector<std::shared_ptr<TexturePage>> m_released;
    std::unique_ptr<platform::GpuTexture> m_target;
    Point m_texels;
    double m_scale = 1;
    bool m_stale = true;
};

RenderTexture::RenderTexture(double width, double height)
    : m_page(std::make_shared<Page>(width, height)), m_texture(m_page) {}

void RenderTexture::draw(DisplayObject& object) {
    draw(object, object.transform());
}

void RenderTexture::draw(DisplayObject& object, const Matrix& transform) {
    const std::optional<Matrix> undoOwn = object.transform().inverted();
    if (!undoOwn)
        return;
    const bool wasVisible = std::exchange(object.visible, true);
    m_page->record(
        [&](Painter& painter, const Matrix& toPixels) { object.render(painter, {toPixels * transform * *undoOwn}); });
    object.visible = wasVisible;
}

void RenderTexture::draw(const Texture& texture, const DrawState& state, Color tint) {
    m_page->record([&](Painter& painter, const Matrix& toPixels) {
        painter.drawTexture({toPixels * state.transform, state.alpha, state.blend}, texture, tint);
    });
}

void RenderTexture::clear() {
    m_page->clear();
}

void RenderTexture::releaseAfterUse(const Texture& source) {
    if (source.page())
        m_page->releaseAfterUse(source.page());
}

bool showAsOnePicture(Image& base, std::initializer_list<DisplayObject*> layers, BasePage page) {
    const std::optional<Matrix> fromBase = base.transform().inverted();
    const Rect area = base.localBounds();
    if (!fromBase || area.empty())
        return false;

    // Each layer's place in the base's space, from the base's parent down: its own image is where the picture starts.
    std::vector<Matrix> places;
    for (const DisplayObject* layer : layers) {
        if (layer == &base) {
            places.emplace_back();
            continue;
        }
        std::vector<const DisplayObject*> path;
        for (const DisplayObject* step = layer; step && step != base.parent(); step = step->parent())
            path.push_back(step);
        // Elsewhere on the display list, anything may be drawn between the layers.
        if (path.empty() || path.back()->parent() != base.parent())
            return false;
        Matrix place = *fromBase;
        for (auto step = path.rbegin(); step != path.rend(); ++step)
            place = place * (*step)->transform();
        places.push_back(place);
    }

    RenderTexture picture(area.right(), area.bottom());
    auto place = places.begin();
    for (DisplayObject* layer : layers)
        picture.draw(*layer, *place++);
    if (page == BasePage::RELEASED)
        picture.releaseAfterUse(base.texture());
    for (DisplayObject* layer : layers)
        if (layer != &base)
            layer->visible = false;
    base.setTexture(picture.texture());
    base.blendMode = BlendMode::NONE;
    return true;
}
