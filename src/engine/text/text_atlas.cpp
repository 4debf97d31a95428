#include "engine/text/text_atlas.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int PAGE_WIDTH = 2048;
constexpr int PAGE_HEIGHT = 1024;
constexpr size_t REMEMBERED_PAGES = 3;
// Headlines get a page to themselves, which goes when they do.
constexpr int MAX_SHARED_AREA = PAGE_WIDTH * PAGE_HEIGHT / 8;
// Shelves come in these steps of height, so that texts of about one size share them.
constexpr int SHELF_STEP = 16;
// A page's texture is never shorter than this.
constexpr int MIN_ROWS = 64;

Texture textureOn(std::shared_ptr<TexturePage> page, Point corner, const platform::PixelRect& area, double scale) {
    const Rect placement{area.x / scale, area.y / scale, area.width / scale, area.height / scale};
    return {std::move(page), Rect{corner.x, corner.y, area.width, area.height}, placement,
            Point{placement.right(), placement.bottom()}};
}

} // namespace

// A page that is filled shelf by shelf. No place on it is ever used twice. Its texture holds only the rows down to its
// lowest shelf, and a few more, since most pages never fill: it is made anew, taller, when a shelf would not fit, and
// what the page holds is drawn onto it again.
class TextAtlas::Page : public TexturePage {
public:
    Page() : TexturePage(PAGE_WIDTH, PAGE_HEIGHT, nullptr) {}

    // The corner of the place that the run was given, or none if the page is too full.
    std::optional<Point> add(const GlyphRun& run, const platform::PixelRect& area) {
        const int height = (area.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(), [&](const Shelf& candidate) {
            return candidate.height == height && candidate.used + area.width <= PAGE_WIDTH;
        });
        if (shelf == m_shelves.end()) {
            const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
            if (top + height > PAGE_HEIGHT)
                return std::nullopt;
            shelf = m_shelves.insert(shelf, {top, height, 0});
        }
        const int left = std::exchange(shelf->used, shelf->used + area.width);
        m_texts.push_back({run, left, shelf->top});
        // A page that is being drawn is not prepared again before its batch is sent.
        if (m_texture && m_texture->height() < rowsNeeded())
            grow();
        upload();
        return Point{left, shelf->top};
    }

    platform::GpuTexture* prepare(platform::Renderer& renderer) override {
        m_renderer = &renderer;
        if (!m_texture)
            m_texture = renderer.createClear(PAGE_WIDTH, rowsNeeded());
        upload();
        return m_texture.get();
    }

    float rowsStretch(const platform::GpuTexture& texture) const override {
        return static_cast<float>(PAGE_HEIGHT) / static_cast<float>(texture.height());
    }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };
    struct Placed {
        GlyphRun run;
        int x;
        int y;
    };

    // A power of two, so that where a text lies on the texture is where it lay on a whole page to the last bit; with a
    // row of nothing under the lowest shelf, which smooth sampling at a text's foot reads as it did on a whole page.
    int rowsNeeded() const {
        const int bottom = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        int rows = MIN_ROWS;
        while (rows < PAGE_HEIGHT && rows <= bottom)
            rows *= 2;
        return rows;
    }

    // The same texture, so that the batches and pictures that point at it hold; taller, with every text drawn anew.
    void grow() {
        std::unique_ptr<platform::GpuTexture> taller = m_renderer->createClear(PAGE_WIDTH, rowsNeeded());
        m_texture->trade(*taller);
        m_uploaded = 0;
    }

    void upload() {
        if (!m_texture)
            return;
        for (; m_uploaded < m_texts.size(); ++m_uploaded)
            m_texture->update(m_texts[m_uploaded].x, m_texts[m_uploaded].y, m_texts[m_uploaded].run.rasterize());
    }

    platform::Renderer* m_renderer = nullptr;
    std::unique_ptr<platform::GpuTexture> m_texture;
    std::vector<Shelf> m_shelves;
    // All it holds, in the order placed; those from `m_uploaded` on are not on the texture yet.
    std::vector<Placed> m_texts;
    size_t m_uploaded = 0;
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
    const auto known = m_pictures.find(run);
    return known != m_pictures.end() ? known->second : pack(run);
}

Texture TextAtlas::pack(const GlyphRun& run) {
    const platform::PixelRect area = run.area();
    if (area.width > PAGE_WIDTH || area.height > PAGE_HEIGHT || area.width * area.height > MAX_SHARED_AREA) {
        auto page = std::make_shared<TexturePage>(area.width, area.height, [run] { return run.rasterize(); });
        return textureOn(std::move(page), {}, area, run.scale);
    }

    std::optional<Point> corner = m_pages.empty() ? std::nullopt : m_pages.back()->add(run, area);
    if (!corner) {
        if (m_pages.size() == REMEMBERED_PAGES) {
            std::erase_if(m_pictures, [&](const auto& entry) { return entry.second.page() == m_pages.front(); });
            m_pages.pop_front();
        }
        corner = m_pages.emplace_back(std::make_shared<Page>())->add(run, area);
    }
    return m_pictures[run] = textureOn(m_pages.back(), *corner, area, run.scale);
}
