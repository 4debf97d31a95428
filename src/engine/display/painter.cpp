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

Painter::Painter(platform::Renderer& renderer, platform::GpuTexture* target) : m_renderer(renderer), m_target(target) {}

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
    const BlendMode blend = state.blend == BlendMode::ADD ? BlendMode::NORMAL : state.blend;
    if (page != m_page || blend != m_blend) {
        flush();
        m_page = page;
        m_blend = blend;
    }
    if (m_vertices.empty()) {
        m_gpu = page ? page->prepare(m_renderer) : nullptr;
        if (page && !m_gpu)
            return;
    }

    const int first = static_cast<int>(m_vertices.size());
    for (const Corner& corner : corners)
        m_vertices.push_back(toVertex(state, corner));
    for (const int corner : {0, 1, 2, 1, 3, 2})
        m_indices.push_back(first + corner);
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
    const auto clip = m_clips.empty() ? std::nullopt : std::optional(toPixels(m_clips.back()));
    if (!m_vertices.empty() && (!clip || (clip->width > 0 && clip->height > 0))) {
        // Preparing a page may have drawn into another target meanwhile.
        m_renderer.setTarget(m_target);
        m_renderer.setClip(clip);
        m_renderer.draw(m_gpu, m_blend, m_vertices, m_indices);
        ++m_drawCalls;
    }
    m_vertices.clear();
    m_indices.clear();
}
