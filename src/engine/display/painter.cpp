#include "engine/display/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Where the footprints' grid lies while there is no clip to spread it over.
constexpr Rect USUAL_TARGET{0, 0, 1024, 1024};

// A page that is one picture, such as a flattened one, is read from its nearest texel where it shows a texel on each
// pixel. A shared page is left smooth: its quads seldom all do, and switching it would flush the draws at each change.
bool showsWholePage(const std::vector<platform::Vertex>& vertices, const platform::GpuTexture& page) {
    return vertices.size() == 4 && (vertices[3].u - vertices[0].u) * page.width() > page.width() - 1 &&
           (vertices[3].v - vertices[0].v) * page.height() > page.height() - 1;
}

// A painter lasts a frame, and its batches' corners would be allocated again every frame: their storage is kept here
// for the next painter's batches.
std::vector<std::vector<platform::Vertex>>& spareCorners() {
    thread_local std::vector<std::vector<platform::Vertex>> spare;
    return spare;
}
constexpr size_t SPARE_CORNERS = 64;

} // namespace

Painter::Cells Painter::Cells::under(const std::array<platform::Vertex, 4>& quad, const Rect& grid) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    const auto cell = [](double offset, double length) {
        const double place = offset / length * 64;
        return place > 0 ? static_cast<int>(std::min(place, 63.0)) : 0;
    };
    constexpr uint64_t ALL = ~uint64_t{0};
    return {ALL << cell(left - grid.x, grid.width) & ALL >> (63 - cell(right - grid.x, grid.width)),
            cell(top - grid.y, grid.height), cell(bottom - grid.y, grid.height)};
}

bool Painter::Cells::touch(const Footprint& footprint, const Cells& around) const {
    if (!(columns & around.columns) || lastRow < around.firstRow || firstRow > around.lastRow)
        return false;
    return std::any_of(&footprint[firstRow], &footprint[lastRow] + 1, [this](uint64_t row) { return row & columns; });
}

void Painter::Cells::mark(Footprint& footprint, Cells& around) const {
    for (int row = firstRow; row <= lastRow; ++row)
        footprint[row] |= columns;
    around = {around.columns | columns, std::min(around.firstRow, firstRow), std::max(around.lastRow, lastRow)};
}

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
    const std::array<platform::Vertex, 4> quad{toVertex(state, corners[0]), toVertex(state, corners[1]),
                                               toVertex(state, corners[2]), toVertex(state, corners[3])};
    // With every corner clear, each blend but none leaves the target as it was: a particle at the start or end of its
    // life, faded out, costs its pixels and marks them changed as it moves, for nothing.
    const auto clear = [](const platform::Vertex& corner) {
        return corner.red == 0 && corner.green == 0 && corner.blue == 0 && corner.alpha == 0;
    };
    if (state.blend != BlendMode::NONE && std::ranges::all_of(quad, clear))
        return;
    add(page, state.blend == BlendMode::ADD ? BlendMode::NORMAL : state.blend, quad);
}

void Painter::replay(const RecordedBatch& batch, Point scale) {
    if (batch.clip)
        pushClip(Matrix::scaling(scale.x, scale.y).apply(*batch.clip));
    std::array<platform::Vertex, 4> quad;
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
        platform::Vertex& vertex = quad[i % 4] = batch.vertices[i];
        vertex.x *= static_cast<float>(scale.x);
        vertex.y *= static_cast<float>(scale.y);
        if (i % 4 == 3)
            add(batch.page, batch.blend, quad);
    }
    if (batch.clip)
        popClip();
}

void Painter::redraw(const PaintedQuad& quad) {
    if (quad.clip)
        pushClip(*quad.clip);
    add(quad.page, quad.blend, quad.corners);
    if (quad.clip)
        popClip();
}

void Painter::add(const std::shared_ptr<TexturePage>& page, BlendMode blend,
                  const std::array<platform::Vertex, 4>& quad) {
    const std::optional<Rect> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
    if (m_quads) {
        if (page && std::exchange(m_lastPage, page.get()) != page.get())
            m_lastGpu = page->prepare(*m_renderer);
        m_quads->push_back({page, page ? m_lastGpu : nullptr, blend, clip, quad});
        return;
    }
    if (m_batches.empty())
        m_grid = m_clips.empty() ? USUAL_TARGET : m_clips.front();
    const Cells cells = Cells::under(quad, m_grid);

    // The earliest batch that will do: it leaves most room for the quads to come.
    Batch* home = nullptr;
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        if (batch->page == page && batch->blend == blend && batch->clip == clip)
            home = &*batch;
        if (cells.touch(batch->footprint, batch->around))
            break;
    }
    const bool isNew = !home;
    if (isNew) {
        // Made in place: a batch carries its footprint, which is larger than all else in it.
        home = &m_batches.emplace_back();
        home->page = page;
        home->blend = blend;
        home->clip = clip;
        if (auto& spare = spareCorners(); m_renderer && !spare.empty()) {
            home->vertices = std::move(spare.back());
            spare.pop_back();
        }
    }
    if (page && m_renderer && (std::exchange(m_lastPage, page.get()) != page.get() || isNew))
        home->gpu = page->prepare(*m_renderer);

    // A page's pictures may each keep a place of it of their own, as texts do: a recording keeps them all.
    const auto sameHolder = [&](const std::shared_ptr<TexturePage>& other) {
        return !page.owner_before(other) && !other.owner_before(page);
    };
    if (m_recording && page && !sameHolder(home->page) &&
        (home->alsoHeld.empty() || !sameHolder(home->alsoHeld.back())))
        home->alsoHeld.push_back(page);
    cells.mark(home->footprint, home->around);
    if (m_renderer || m_recording)
        home->vertices.insert(home->vertices.end(), quad.begin(), quad.end());
}

void Painter::pushClip(const Rect& area) {
    m_clips.push_back(m_clips.empty() ? area : area.intersected(m_clips.back()));
}

void Painter::popClip() {
    m_clips.pop_back();
}

void Painter::flush() {
    for (Batch& batch : m_batches) {
        if (m_recording)
            m_recording->push_back(
                {batch.page, batch.blend, batch.clip, std::move(batch.vertices), std::move(batch.alsoHeld)});
        else if (!m_renderer)
            ++m_drawCalls;
        else if (batch.gpu || !batch.page)
            submit(stretched(batch));
        // A painter that records hands its corners on, and one that counts keeps none.
        if (auto& spare = spareCorners(); m_renderer && spare.size() < SPARE_CORNERS) {
            batch.vertices.clear();
            spare.push_back(std::move(batch.vertices));
        }
    }
    m_batches.clear();
}

Painter::Batch& Painter::stretched(Batch& batch) {
    if (batch.gpu && batch.page)
        if (const float stretch = batch.page->rowsStretch(*batch.gpu); stretch != 1)
            for (platform::Vertex& vertex : batch.vertices)
                vertex.v *= stretch;
    return batch;
}

void Painter::submit(const Batch& batch) {
    const auto clip = batch.clip ? std::optional(toPixels(*batch.clip)) : std::nullopt;
    if (clip && (clip->width <= 0 || clip->height <= 0))
        return;

    // Every batch is a run of quads, so all of them share one list of indices.
    const size_t indexCount = batch.vertices.size() / 4 * 6;
    for (int first = static_cast<int>(m_indices.size() / 6 * 4); m_indices.size() < indexCount; first += 4)
        for (const int corner : {0, 1, 2, 1, 3, 2})
            m_indices.push_back(first + corner);

    // Preparing a page may have drawn into another target meanwhile.
    m_renderer->setTarget(m_target);
    m_renderer->setClip(clip);
    const bool exact = batch.gpu && showsWholePage(batch.vertices, *batch.gpu) &&
                       platform::showsTexelPerPixel(batch.vertices, batch.gpu->width(), batch.gpu->height());
    m_renderer->draw(batch.gpu, batch.blend, batch.vertices, {m_indices.data(), indexCount},
                     exact ? platform::Sampling::NEAREST : platform::Sampling::SMOOTH);
    ++m_drawCalls;
}
