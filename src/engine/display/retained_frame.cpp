#include "engine/display/retained_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using platform::PixelRect;

// Changed pixels are gathered on a grid of squares this large, and drawn again as a few rectangles of them.
constexpr int TILE = 16;
// Enough to keep the few small things that move on a still screen apart, each drawn again on its own: the lamps of a
// garden and their lights, a presenter, a glow. More rectangles would cost more draw calls than their pixels save.
constexpr size_t MOST_AREAS = 8;
// Beyond this share of the picture, drawing it whole costs about the same, in fewer draw calls. Short of it, areas keep
// the frames of a cascade, which change much of the board, from costing as much as a whole one.
constexpr double MOST_SHARE = 0.75;
// Each area draws its pages apart, and a frame should make no more calls than a whole one of a rich screen does.
constexpr size_t MOST_DRAW_CALLS = 24;

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

long areaOf(const PixelRect& rect) {
    return long{rect.width} * rect.height;
}

PixelRect united(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

// The whole pixels around an area, which rasterising it can touch.
PixelRect grown(double left, double top, double right, double bottom) {
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

PixelRect intersected(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - top)};
}

// The pixels that a quad may cover, within its clip and the target.
PixelRect reach(const PaintedQuad& quad, const PixelRect& target) {
    const auto& corners = quad.corners;
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    PixelRect area = intersected(grown(left, top, right, bottom), target);
    if (quad.clip)
        area = intersected(area, grown(quad.clip->x, quad.clip->y, quad.clip->right(), quad.clip->bottom()));
    return area;
}

uint64_t mixed(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    return hash ^ hash >> 29;
}

// Of what makes two quads the same, enough to tell most apart.
size_t hashOf(const PaintedQuad& quad, uint64_t version) {
    uint64_t hash = mixed(reinterpret_cast<uintptr_t>(quad.gpu), version);
    static_assert(sizeof quad.corners % sizeof(uint64_t) == 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(quad.corners.data());
    for (size_t i = 0; i < sizeof quad.corners; i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        hash = mixed(hash, word);
    }
    return hash;
}

// Rows of tiles that are set, joined downwards where they span the same columns. The tile of a row and column lies at
// row * rowStep + column * columnStep, so that the grid can be read turned without a turned copy.
std::vector<PixelRect> rectanglesOf(const uint8_t* tiles, size_t rowStep, size_t columnStep, int columns, int rows,
                                    const PixelRect& target) {
    const auto set = [&](int row, int column) { return tiles[size_t(row) * rowStep + size_t(column) * columnStep]; };
    std::vector<PixelRect> areas;
    // Of the row above: each run of columns, as its first and its end, with the index of the rectangle that ends there.
    using Run = std::pair<std::pair<int, int>, size_t>;
    std::vector<Run> open;
    std::vector<Run> next;
    for (int row = 0; row < rows; ++row) {
        next.clear();
        for (int column = 0; column < columns;) {
            if (!set(row, column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && set(row, column))
                ++column;
            const std::pair span{first, column};
            if (const auto above = std::ranges::find(open, span, &Run::first); above != open.end()) {
                areas[above->second].height += TILE;
                next.push_back({span, above->second});
            } else {
                next.push_back({span, areas.size()});
                areas.push_back({first * TILE, row * TILE, (column - first) * TILE, TILE});
            }
        }
        std::swap(open, next);
    }
    for (PixelRect& area : areas)
        area = intersected(area, target);
    return areas;
}

// Areas that overlap become one, since their pixels would be drawn twice. Only the area at `changed` may lie on
// another: the first pair that overlaps, in order, holds it, and the united area takes the earlier place of the two.
void apart(std::vector<PixelRect>& areas, size_t changed) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t other = 0; other < areas.size() && !merged; ++other)
            if (other != changed && overlap(areas[other], areas[changed])) {
                const size_t kept = std::min(other, changed);
                const size_t gone = std::max(other, changed);
                areas[kept] = united(areas[kept], areas[gone]);
                areas.erase(areas.begin() + static_cast<long>(gone));
                changed = kept;
                merged = true;
            }
    }
}

// Merging two areas makes a box that may lie over others, which then join it too.
struct Merge {
    PixelRect box;
    // A bit for each area that the box takes in.
    uint32_t taken = 0;
    long growth = 0;
};

Merge merging(const std::vector<PixelRect>& areas, size_t a, size_t b) {
    Merge merge{united(areas[a], areas[b]), (1u << a) | (1u << b)};
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t c = 0; c < areas.size(); ++c)
            if (!(merge.taken & 1u << c) && overlap(merge.box, areas[c])) {
                merge.box = united(merge.box, areas[c]);
                merge.taken |= 1u << c;
                grew = true;
            }
    }
    merge.growth = areaOf(merge.box);
    for (size_t c = 0; c < areas.size(); ++c)
        if (merge.taken & 1u << c)
            merge.growth -= areaOf(areas[c]);
    return merge;
}

// At least what merging two areas grows by, from one look at the others: the merge's box holds the box of the two,
// and so every pixel there that no area covers. Far quicker than the merge, it spares most of them.
long growthAtLeast(const std::vector<PixelRect>& areas, size_t a, size_t b) {
    const PixelRect box = united(areas[a], areas[b]);
    long growth = areaOf(box) - areaOf(areas[a]) - areaOf(areas[b]);
    for (size_t c = 0; c < areas.size(); ++c)
        if (c != a && c != b && overlap(box, areas[c]))
            growth -= areaOf(intersected(box, areas[c]));
    return growth;
}

// Merges the two rectangles that grow least by it, until few are left, none on another. Among the last few, the growth
// counts the areas that the merged box then lies over: two on either side of a band would otherwise look cheap to merge
// and take the band and all that lies between them.
void fewer(std::vector<PixelRect>& areas) {
    constexpr size_t CAREFUL = 12;
    while (areas.size() > CAREFUL) {
        size_t best[2] = {0, 1};
        long leastGrowth = -1;
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const long growth = areaOf(united(areas[a], areas[b])) - areaOf(areas[a]) - areaOf(areas[b]);
                if (leastGrowth < 0 || growth < leastGrowth) {
                    leastGrowth = growth;
                    best[0] = a;
                    best[1] = b;
                }
            }
        areas[best[0]] = united(areas[best[0]], areas[best[1]]);
        areas.erase(areas.begin() + static_cast<long>(best[1]));
        apart(areas, best[0]);
    }
    while (areas.size() > MOST_AREAS) {
        std::optional<Merge> best;
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b)
                if (!best || growthAtLeast(areas, a, b) < best->growth)
                    if (const Merge merge = merging(areas, a, b); !best || merge.growth < best->growth)
                        best = merge;
        std::vector<PixelRect> left{best->box};
        for (size_t c = 0; c < areas.size(); ++c)
            if (!(best->taken & 1u << c))
                left.push_back(areas[c]);
        areas = std::move(left);
    }
}

long totalArea(const std::vector<PixelRect>& areas) {
    long total = 0;
    for (const PixelRect& area : areas)
        total += areaOf(area);
    return total;
}

// A few rectangles over the tiles that are set, gathered row by row or column by column, whichever covers fewer
// pixels. Curtains down both sides and a band across the window between them are five rectangles of rows, which few
// enough can only be as the whole window, and three of columns.
std::vector<PixelRect> fewestPixels(const std::vector<uint8_t>& tiles, int columns, int rows, const PixelRect& target) {
    std::vector<PixelRect> byRows = rectanglesOf(tiles.data(), columns, 1, columns, rows, target);
    const long tilesArea = totalArea(byRows);
    fewer(byRows);
    // Either way the rectangles cover the tiles that are set and nothing more until they are merged: rows whose merging
    // added no pixels cannot be beaten, and in most frames it adds none.
    if (totalArea(byRows) == tilesArea)
        return byRows;
    std::vector<PixelRect> byColumns =
        rectanglesOf(tiles.data(), 1, columns, rows, columns, {0, 0, target.height, target.width});
    for (PixelRect& area : byColumns)
        area = {area.y, area.x, area.height, area.width};
    fewer(byColumns);
    return totalArea(byColumns) < totalArea(byRows) ? byColumns : byRows;
}

// Whether a quad replaces every pixel of an area, whatever lay there: an opaque picture over all of it hides all that
// was drawn there before it, the black of a whole frame too.
bool covers(const PaintedQuad& quad, const PixelRect& area) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad.corners;
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                         topRight.x == bottomRight.x;
    const bool drawn = quad.gpu || !quad.page;
    const double right = area.x + area.width;
    const double bottom = area.y + area.height;
    const auto around = [&](double left, double top, double farRight, double farBottom) {
        return left <= area.x && top <= area.y && farRight >= right && farBottom >= bottom;
    };
    return quad.blend == BlendMode::NONE && drawn && upright &&
           around(topLeft.x, topLeft.y, topRight.x, bottomLeft.y) &&
           (!quad.clip || around(quad.clip->x, quad.clip->y, quad.clip->right(), quad.clip->bottom()));
}

} // namespace

std::vector<PaintedQuad> RetainedFrame::quads() const {
    std::vector<PaintedQuad> quads;
    quads.reserve(m_last.size());
    for (const Noted& noted : m_last)
        quads.push_back(noted.quad);
    return quads;
}

void RetainedFrame::forget() {
    m_last.clear();
    m_picture.reset();
}

int RetainedFrame::draw(platform::Renderer& renderer, std::vector<PaintedQuad> quads, int width, int height) {
    const std::optional<platform::KeptWindow> kept = renderer.keptWindow();
    const std::optional<uint64_t> pixels = kept ? std::optional(kept->pixels) : std::nullopt;
    if (width != m_width || height != m_height || pixels != m_windowPixels || (!kept && !m_picture)) {
        forget();
        if (!kept)
            m_picture = renderer.createCanvas(width, height);
        m_width = width;
        m_height = height;
        m_windowPixels = pixels;
    }
    const PixelRect target{0, 0, width, height};
    std::vector<Noted>& frame = m_next;
    frame.clear();
    frame.reserve(quads.size());
    for (PaintedQuad& quad : quads) {
        const uint64_t version = quad.gpu ? quad.gpu->version() : 0;
        const size_t hash = hashOf(quad, version);
        const PixelRect area = reach(quad, target);
        frame.push_back({std::move(quad), version, hash, area});
    }
    m_redrawn = m_last.empty() ? std::vector{PixelRect{0, 0, width, height}}
                               : changedAreas(frame, kept ? kept->behind : std::vector<PixelRect>{});

    int drawCalls = 0;
    if (!m_redrawn.empty()) {
        Painter painter(renderer, m_picture.get());
        if (m_redrawn[0] == PixelRect{0, 0, width, height}) {
            renderer.setTarget(m_picture.get());
            renderer.clear(BLACK, 1);
            for (const Noted& noted : frame)
                painter.redraw(noted.quad);
        } else {
            paintAreas(painter, m_redrawn, frame);
        }
        painter.flush();
        drawCalls = painter.drawCalls();
    }
    std::swap(m_last, m_next);
    // Nothing of the frame before is held on to: its pages may go.
    m_next.clear();
    if (!m_picture)
        return drawCalls;

    renderer.setTarget(nullptr);
    platform::copyWhole(renderer, *m_picture);
    return drawCalls + 1;
}

std::vector<PixelRect> RetainedFrame::changedAreas(const std::vector<Noted>& frame,
                                                   const std::vector<PixelRect>& behind) {
    const PixelRect target{0, 0, m_width, m_height};
    const int columns = (m_width + TILE - 1) / TILE;
    const int rows = (m_height + TILE - 1) / TILE;
    std::vector<uint8_t>& tiles = m_tiles;
    tiles.assign(size_t(columns) * rows, 0);
    long marked = 0;
    const auto markArea = [&](const PixelRect& area) {
        if (area.width <= 0 || area.height <= 0)
            return;
        // Held apart from the vector and the count, which a byte's store would otherwise make the loop read again.
        uint8_t* const grid = tiles.data();
        long newly = 0;
        const int lastRow = (area.y + area.height - 1) / TILE;
        const int lastColumn = (area.x + area.width - 1) / TILE;
        for (int row = area.y / TILE; row <= lastRow; ++row)
            for (int column = area.x / TILE; column <= lastColumn; ++column) {
                uint8_t& tile = grid[size_t(row) * columns + column];
                newly += !tile;
                tile = 1;
            }
        marked += newly;
    };
    const auto mark = [&](const Noted& noted) { markArea(noted.reach); };
    // The window shows an older picture there, which is brought up to date with the rest.
    for (const PixelRect& area : behind)
        markArea(intersected(area, target));
    const auto same = [](const Noted& a, const Noted& b) {
        return a.hash == b.hash && a.quad.gpu == b.quad.gpu && a.quad.page == b.quad.page && a.version == b.version &&
               a.quad.blend == b.quad.blend && a.quad.clip == b.quad.clip &&
               std::memcmp(a.quad.corners.data(), b.quad.corners.data(), sizeof a.quad.corners) == 0;
    };

    // Where each quad of the last frame stood, so that a new one finds its match past a few that have gone; made only
    // once a quad is not where it was.
    m_places.clear();
    const auto placesOf = [&](size_t hash) {
        if (m_places.empty()) {
            for (size_t i = 0; i < m_last.size(); ++i)
                m_places.emplace_back(m_last[i].hash, i);
            std::ranges::sort(m_places);
        }
        return std::ranges::equal_range(m_places, hash, {}, &std::pair<size_t, size_t>::first);
    };

    // The matches keep their order in both frames, so that quads that merely swapped places count as changed.
    size_t next = 0;
    for (const Noted& quad : frame) {
        if (next < m_last.size() && same(m_last[next], quad)) {
            ++next;
            continue;
        }
        std::optional<size_t> match;
        const auto found = placesOf(quad.hash);
        for (auto place = std::ranges::lower_bound(found, std::pair{quad.hash, next}); place != found.end() && !match;
             ++place)
            if (same(m_last[place->second], quad))
                match = place->second;
        if (!match) {
            mark(quad);
            continue;
        }
        for (; next < *match; ++next)
            mark(m_last[next]);
        next = *match + 1;
    }
    for (; next < m_last.size(); ++next)
        mark(m_last[next]);

    if (marked == 0)
        return {};
    if (marked > MOST_SHARE * columns * rows)
        return {target};
    std::vector<PixelRect> areas = fewestPixels(tiles, columns, rows, target);

    // Areas that show the same pages draw them together once they are one: of the merges, the one that saves most
    // draw calls, until few enough are left.
    //
    // Each area's quads are clipped to it and so never join another area's batch, and no batch of an area drawn before
    // can be one they would join: the calls of some areas are each area's own, and one black fill for those that start
    // from black. Those are counted once for each area that is tried.
    Painter counting;
    struct Own {
        PixelRect area;
        size_t calls;
        bool fromBlack;
    };
    std::vector<Own> ownCalls;
    // The calls of some areas together: each area's own, counted once, or for one not yet counted what `uncounted`
    // says of it; and one black fill for those that start from black.
    const auto callsOf = [&](const std::vector<PixelRect>& each, const auto& uncounted) {
        size_t calls = 0;
        bool black = false;
        for (const PixelRect& area : each) {
            const auto known = std::ranges::find(ownCalls, area, &Own::area);
            const Own own = known != ownCalls.end() ? *known : uncounted(area);
            calls += own.calls;
            black = black || own.fromBlack;
        }
        return calls + (black ? 1 : 0);
    };
    const auto callsFor = [&](const std::vector<PixelRect>& each) {
        return callsOf(each, [&](const PixelRect& area) {
            const int before = counting.drawCalls();
            const bool fromBlack = paintAreas(counting, {&area, 1}, frame) > 0;
            return ownCalls.emplace_back(
                Own{area, static_cast<size_t>(counting.drawCalls() - before - (fromBlack ? 1 : 0)), fromBlack});
        });
    };
    // At most what callsFor() says, at a fraction of the cost: an area not yet counted needs a call at least for
    // each page and blend that its quads show.
    std::vector<std::pair<const TexturePage*, BlendMode>> kinds;
    const auto callsAtLeast = [&](const std::vector<PixelRect>& each) {
        return callsOf(each, [&](const PixelRect& area) {
            kinds.clear();
            for (size_t i = coveredFrom(area, frame).value_or(0); i < frame.size(); ++i)
                if (const PaintedQuad& quad = frame[i].quad; overlap(frame[i].reach, area)) {
                    const std::pair<const TexturePage*, BlendMode> kind{quad.page.get(), quad.blend};
                    if (std::ranges::find(kinds, kind) == kinds.end())
                        kinds.push_back(kind);
                }
            return Own{area, kinds.size(), false};
        });
    };
    for (size_t calls = callsFor(areas);;) {
        if (totalArea(areas) > MOST_SHARE * areaOf(target))
            return {target};
        if (calls <= MOST_DRAW_CALLS)
            return areas;
        if (areas.size() == 1)
            return {target};
        std::vector<PixelRect> best;
        long leastGrowth = 0;
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b) {
                std::vector<PixelRect> merged = areas;
                merged[a] = united(areas[a], areas[b]);
                merged.erase(merged.begin() + static_cast<long>(b));
                apart(merged, a);
                long growth = 0;
                for (const PixelRect& area : merged)
                    growth += areaOf(area);
                for (const PixelRect& area : areas)
                    growth -= areaOf(area);
                // Most merges cannot beat the best so far, whatever their count.
                if (!best.empty()) {
                    const size_t least = callsAtLeast(merged);
                    if (least > calls || (least == calls && growth >= leastGrowth))
                        continue;
                }
                const size_t mergedCalls = callsFor(merged);
                if (best.empty() || mergedCalls < calls || (mergedCalls == calls && growth < leastGrowth)) {
                    best = std::move(merged);
                    calls = mergedCalls;
                    leastGrowth = growth;
                }
            }
        areas = std::move(best);
    }
}

std::optional<size_t> RetainedFrame::coveredFrom(const PixelRect& area, const std::vector<Noted>& frame) {
    for (size_t i = frame.size(); i-- > 0;)
        if (covers(frame[i].quad, area))
            return i;
    return std::nullopt;
}

int RetainedFrame::paintAreas(Painter& painter, std::span<const PixelRect> areas,
                              const std::vector<Noted>& frame) const {
    int fills = 0;
    std::vector<size_t> firsts;
    for (const PixelRect& area : areas) {
        const std::optional<size_t> covered = coveredFrom(area, frame);
        firsts.push_back(covered.value_or(0));
        if (covered)
            continue;
        ++fills;
        const auto corner = [](double x, double y) { return Corner{{x, y}, {}, BLACK}; };
        const double right = area.x + area.width;
        const double bottom = area.y + area.height;
        painter.drawQuad(
            {.blend = BlendMode::NONE}, nullptr,
            {corner(area.x, area.y), corner(right, area.y), corner(area.x, bottom), corner(right, bottom)});
    }
    // Each area is batched on its own, as its draw calls were counted: the painter lays its grid over the first clip
    // it is given, which would otherwise be another area's.
    painter.flush();
    for (size_t a = 0; a < areas.size(); ++a) {
        const PixelRect& area = areas[a];
        painter.pushClip(Rect{area.x, area.y, area.width, area.height});
        for (size_t i = firsts[a]; i < frame.size(); ++i)
            if (overlap(frame[i].reach, area))
                painter.redraw(frame[i].quad);
        painter.popClip();
        painter.flush();
    }
    return fills;
}
