#include "engine/display/painter.h"

#include <algorithm>
#include <cmath>

namespace {

platform::Vertex toVertex(const DrawState& state, const Corner& corner) {
    const Point position = state.transform.apply(corner.position);
    const double alpha = std::clamp(state.alpha * corner.alpha, 0.0, 1.0);
    const auto premultiplied = [alpha](Color channel) { return static_cast<uint8_t>((channel & 0xFF) * alpha + 0.5); };
    return {static_cast<float>(position.x), static_cast<float>(position.y), premultiplied(corner.color >> 16),
            premultiplied(corner.color >> 8), premultiplied(corner.color),
            // With premultiplied colours, covering nothing is adding: light shares the draw call of its neighbours.
            premultiplied(state.blend == BlendMode::ADD ? 0 : 0xFF), static_cast<float>(corner.pageCoordinates.x),
            static_cast<float>(corner.pageCoordinates.y)};
}

platform::PixelRect toPixels(const Rect& area) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    return {nearest(area.x), nearest(area.y), nearest(area.right()) - nearest(area.x),
            nearest(area.bottom()) - nearest(area.y)};
}

} // namespace

Painter::Painter(platform::Renderer& renderer, platform::GpuTexture* target)
    : m_renderer(&renderer), m_target(target) {}

Painter::~Painter() {
    flush();
}

void Painter::drawTexture(const DrawState& state, const Texture& texture, Color tint) {
    const Rect& area = texture.placement();
    if (!texture || area.empty())
        return;
    const auto corner = [&](double x, double y) { return Corner{{x, y}, texture.pageCoordinates({x, y}), tint}; };
    drawQuad(state, texture.page(),
             {corner(area.x, area.y), corner(area.right(), area.y), corner(area.x, area.bottom()),
              corner(area.right(), area.bottom())});
}

void Painter::drawQuad(const DrawState& state, const std::shared_ptr<TexturePage>& page,
                       const std::array<Corner, 4>& corners) {
    if (join(page, state.blend == BlendMode::ADD ? BlendMode::NORMAL : state.blend))
        for (const Corner& corner : corners)
            m_vertices.push_back(toVertex(state, corner));
}

void Painter::replay(const RecordedBatch& batch, Point scale) {
    if (batch.clip)
        pushClip(Matrix::scaling(scale.x, scale.y).apply(*batch.clip));
    if (join(batch.page, batch.blend)) {
        for (platform::Vertex vertex : batch.vertices) {
            vertex.x *= static_cast<float>(scale.x);
            vertex.y *= static_cast<float>(scale.y);
            m_vertices.push_back(vertex);
        }
    }
    if (batch.clip)
        popClip();
}

// Goes on with the open batch or begins another. False if the page has no pixels to show.
bool Painter::join(const std::shared_ptr<TexturePage>& page, BlendMode blend) {
    if (page != m_page || blend != m_blend) {
        flush();
        m_page = page;
        m_blend = blend;
    }
    if (m_recording)
        return true;
    if (m_vertices.empty())
        m_gpu = page ? page->prepare(*m_renderer) : nullptr;
    return !page || m_gpu;
}

void Painter::pushClip(const Rect& area) {
    flush();
    m_clips.push_back(m_clips.empty() ? area : area.intersected(m_clips.back()));
}

void Painter::popClip() {
    flush();
    m_clips.pop_back();
}

void Painter::flush() {
    if (m_vertices.empty())
        return;
    if (m_recording)
        m_recording->push_back(
            {m_page, m_blend, m_clips.empty() ? std::nullopt : std::optional(m_clips.back()), m_vertices});
    else
        submit();
    m_vertices.clear();
}

void Painter::submit() {
    const auto clip = m_clips.empty() ? std::nullopt : std::optional(toPixels(m_clips.back()));
    if (clip && (clip->width <= 0 || clip->height <= 0))
        return;

    // Every batch is a run of quads, so all of them share one list of indices.
    const size_t indexCount = m_vertices.size() / 4 * 6;
    for (int first = static_cast<int>(m_indices.size() / 6 * 4); m_indices.size() < indexCount; first += 4)
        for (const int corner : {0, 1, 2, 1, 3, 2})
            m_indices.push_back(first + corner);

    // Preparing a page may have drawn into another target meanwhile.
    m_renderer->setTarget(m_target);
    m_renderer->setClip(clip);
    m_renderer->draw(m_gpu, m_blend, m_vertices, {m_indices.data(), indexCount});
    ++m_drawCalls;
}
