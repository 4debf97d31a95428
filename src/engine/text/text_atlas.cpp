#include "engine/text/text_atlas.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Narrow, since every size of text takes a shelf across the page, and a screen shows a few sizes of a few texts each.
constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 2048;
// Headlines get a page to themselves, which goes when they do.
constexpr int MAX_SHARED_AREA = PAGE_WIDTH * PAGE_HEIGHT / 8;
// Shelves come in these steps of height, so that texts of about one size share them.
constexpr int SHELF_STEP = 16;
// A page's texture is never shorter than this.
constexpr int MIN_ROWS = 64;

// A power of two, so that where a text lies on the texture is where it lay on a whole page to the last bit; with a row
// of nothing under the lowest shelf, which smooth sampling at a text's foot reads as it did on a whole page.
int rowsFor(int bottom) {
    int rows = MIN_ROWS;
    while (rows < PAGE_HEIGHT && rows <= bottom)
        rows *= 2;
    return rows;
}

Texture textureOn(std::shared_ptr<TexturePage> page, Point corner, const platform::PixelRect& area, double scale) {
    const Rect placement{area.x / scale, area.y / scale, area.width / scale, area.height / scale};
    return {std::move(page), Rect{corner.x, corner.y, area.width, area.height}, placement,
            Point{placement.right(), placement.bottom()}};
}

} // namespace

// What the pictures of one text share: they point at its page, but count their holders here, so that the page can
// tell a place that only the atlas remembers.
struct TextAtlas::Held {
    std::shared_ptr<Page> page;
    long lastAsked;
};

// A page that is filled shelf by shelf. Its texture holds only the rows down to its lowest shelf, and a few more, since
// most pages never fill: it is made anew, taller, when a shelf would not fit, and what the page holds is copied onto
// it. Before it grows, a text takes the places of texts that nothing shows any more, those wanted least lately
// first, so that the page costs about what is shown: a score that counts up, or a timer, would otherwise fill it with
// numbers long gone.
class TextAtlas::Page : public TexturePage {
public:
    // Told of each remembered text whose place is given to another.
    using Forget = std::function<void(const GlyphRun&)>;

    Page() : TexturePage(PAGE_WIDTH, PAGE_HEIGHT, nullptr) {}

    // The corner of the place that the run was given, or none if the page is too full of texts that are shown.
    std::optional<Point> add(const GlyphRun& run, const platform::PixelRect& area, const std::shared_ptr<Held>& held,
                             const Forget& forget) {
        const int height = (area.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        const std::optional<std::pair<Shelf*, Place*>> place = placeFor(area.width, height, forget);
        if (!place)
            return std::nullopt;
        place->second->run = run;
        place->second->held = held;
        ++m_undrawn;
        // A page that is being drawn is not prepared again before its batch is sent.
        upload();
        return Point{place->second->x, place->first->top};
    }

    platform::GpuTexture* prepare(platform::Renderer& renderer) override {
        m_renderer = &renderer;
        if (!m_texture)
            m_texture = renderer.createClear(PAGE_WIDTH, rowsFor(bottom()));
        upload();
        return m_texture.get();
    }

    float rowsStretch(const platform::GpuTexture& texture) const override {
        return static_cast<float>(PAGE_HEIGHT) / static_cast<float>(texture.height());
    }

private:
    // A span of a shelf: a text's, or nobody's. A shelf's places lie side by side from its left edge.
    struct Place {
        int x;
        int width;
        std::optional<GlyphRun> run;
        std::weak_ptr<Held> held;
        bool drawn = false;
    };
    struct Shelf {
        int top;
        int height;
        std::vector<Place> places;

        int used() const { return places.empty() ? 0 : places.back().x + places.back().width; }
    };

    // The atlas's own picture is all that holds a text that nothing shows.
    static bool isFree(const Place& place) { return !place.run || place.held.use_count() <= 1; }
    static long lastAsked(const Place& place) {
        const std::shared_ptr<Held> held = place.held.lock();
        return held ? held->lastAsked : -1;
    }

    int bottom() const { return m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height; }

    // Makes room for a text, and gives it a place of its width.
    std::optional<std::pair<Shelf*, Place*>> placeFor(int width, int height, const Forget& forget) {
        if (auto place = fit(
                width, [&](const Shelf& shelf) { return shelf.height == height; }, forget))
            return place;
        if (rowsFor(bottom() + height) == rowsFor(bottom()) && bottom() + height <= PAGE_HEIGHT)
            return newShelf(width, height);
        // Rather than grow, a text takes a place on a shelf up to twice as tall as it needs.
        if (auto place = fit(
                width, [&](const Shelf& shelf) { return shelf.height > height && shelf.height <= 2 * height; }, forget))
            return place;

        // A shelf of texts that are all gone, the shortest of those tall enough.
        Shelf* empty = nullptr;
        for (Shelf& shelf : m_shelves)
            if (shelf.height >= height && (!empty || shelf.height < empty->height) &&
                std::ranges::all_of(shelf.places, isFree))
                empty = &shelf;
        if (empty)
            return take(*empty, 0, empty->places.size(), width, forget);

        if (bottom() + height > PAGE_HEIGHT)
            return std::nullopt;
        const std::pair<Shelf*, Place*> place = newShelf(width, height);
        if (m_texture)
            grow();
        return place;
    }

    // On one of the shelves that `suits`: the room at the end of the first, or else the run of free places, with the
    // room after them, that is wide enough and was wanted longest ago.
    template <class Suits>
    std::optional<std::pair<Shelf*, Place*>> fit(int width, const Suits& suits, const Forget& forget) {
        for (Shelf& shelf : m_shelves)
            if (suits(shelf) && shelf.used() + width <= PAGE_WIDTH)
                return take(shelf, shelf.places.size(), shelf.places.size(), width, forget);

        struct Span {
            Shelf* shelf;
            size_t first;
            size_t end;
            long lastAsked;
        };
        std::optional<Span> oldest;
        for (Shelf& shelf : m_shelves) {
            if (!suits(shelf))
                continue;
            const std::vector<Place>& places = shelf.places;
            for (size_t first = 0; first < places.size(); ++first) {
                int span = 0;
                long asked = -1;
                size_t end = first;
                for (; end < places.size() && span < width && isFree(places[end]); ++end) {
                    span += places[end].width;
                    asked = std::max(asked, lastAsked(places[end]));
                }
                const bool wideEnough =
                    span >= width || (end == places.size() && span + PAGE_WIDTH - shelf.used() >= width);
                if (end > first && wideEnough && (!oldest || asked < oldest->lastAsked))
                    oldest = Span{&shelf, first, end, asked};
            }
        }
        if (!oldest)
            return std::nullopt;
        return take(*oldest->shelf, oldest->first, oldest->end, width, forget);
    }

    // Gives the places from `first` to `end`, and the room after them if they are the last, to one of `width`; what
    // is left of them is nobody's. All of it is cleared, so that the new text has nothing beside it.
    std::pair<Shelf*, Place*> take(Shelf& shelf, size_t first, size_t end, int width, const Forget& forget) {
        std::vector<Place>& places = shelf.places;
        const int left = first < places.size() ? places[first].x : shelf.used();
        const int right = end < places.size() ? places[end].x : shelf.used();
        for (size_t i = first; i < end; ++i)
            if (places[i].run) {
                forget(*places[i].run);
                m_undrawn -= !places[i].drawn;
            }
        if (right > left)
            m_cleared.push_back({left, shelf.top, right - left, shelf.height});

        const bool last = end == places.size();
        auto at = places.erase(places.begin() + static_cast<long>(first), places.begin() + static_cast<long>(end));
        if (!last && right > left + width)
            at = places.insert(at, Place{left + width, right - left - width});
        at = places.insert(at, Place{left, width});
        return {&shelf, &*at};
    }

    std::pair<Shelf*, Place*> newShelf(int width, int height) {
        Shelf& shelf = m_shelves.emplace_back(Shelf{bottom(), height, {Place{0, width}}});
        return {&shelf, &shelf.places.back()};
    }

    // The same texture, so that the batches and pictures that point at it hold; taller, with the rows it had copied
    // texel for texel, since drawing every text anew, filters and all, would cost more than the frame around it.
    void grow() {
        std::unique_ptr<platform::GpuTexture> texture = m_renderer->createTarget(PAGE_WIDTH, rowsFor(bottom()));
        m_renderer->setTarget(texture.get());
        platform::copyWhole(*m_renderer, *m_texture);
        m_renderer->setTarget(nullptr);
        m_texture->trade(*texture);
    }

    void upload() {
        if (!m_texture)
            return;
        for (const platform::PixelRect& area : std::exchange(m_cleared, {}))
            m_texture->update(area.x, area.y, platform::blankBitmap(area.width, area.height));
        for (Shelf& shelf : m_shelves)
            for (Place& place : shelf.places) {
                if (m_undrawn == 0)
                    return;
                if (place.run && !std::exchange(place.drawn, true)) {
                    m_texture->update(place.x, shelf.top, place.run->rasterize());
                    --m_undrawn;
                }
            }
    }

    platform::Renderer* m_renderer = nullptr;
    std::unique_ptr<platform::GpuTexture> m_texture;
    std::vector<Shelf> m_shelves;
    // Places given to new texts that still show the old ones, until the texture is next brought up to date.
    std::vector<platform::PixelRect> m_cleared;
    // Texts placed that are not on the texture yet.
    int m_undrawn = 0;
};

size_t TextAtlas::Hash::operator()(const GlyphRun& run) const {
    size_t hash = std::hash<double>{}(run.style.size * run.scale) ^ run.style.color;
    for (const PlacedGlyph& glyph : run.glyphs)
        hash = hash * 31 + glyph.character;
    return hash;
}

std::shared_ptr<TextAtlas> TextAtlas::shared() {
    static std::weak_ptr<TextAtlas> current;
    std::shared_ptr<TextAtlas> atlas = current.lock();
    if (!atlas)
        current = atlas = std::make_shared<TextAtlas>();
    return atlas;
}

Texture TextAtlas::pictureOf(const GlyphRun& run) {
    if (run.glyphs.empty())
        return {};
    ++m_asked;
    const auto known = m_pictures.find(run);
    if (known == m_pictures.end())
        return pack(run);
    if (known->second.held)
        known->second.held->lastAsked = m_asked;
    return known->second.picture;
}

Texture TextAtlas::pack(const GlyphRun& run) {
    const platform::PixelRect area = run.area();
    if (area.width > PAGE_WIDTH || area.height > PAGE_HEIGHT || area.width * area.height > MAX_SHARED_AREA) {
        auto page = std::make_shared<TexturePage>(area.width, area.height, [run] { return run.rasterize(); });
        return textureOn(std::move(page), {}, area, run.scale);
    }

    const Page::Forget forget = [this](const GlyphRun& gone) { m_pictures.erase(gone); };
    auto held = std::make_shared<Held>(Held{m_page, m_asked});
    std::optional<Point> corner = m_page ? m_page->add(run, area, held, forget) : std::nullopt;
    if (!corner) {
        // The old page's texts are forgotten, so that it goes with the last of them that is shown.
        if (m_page)
            std::erase_if(m_pictures, [&](const auto& entry) { return entry.second.held->page == m_page; });
        held->page = m_page = std::make_shared<Page>();
        corner = m_page->add(run, area, held, forget);
    }
    Texture picture = textureOn(std::shared_ptr<TexturePage>(held, m_page.get()), *corner, area, run.scale);
    m_pictures[run] = {picture, held.get()};
    return picture;
}
