#pragma once

#include "engine/text/glyph_run.h"

#include <deque>
#include <unordered_map>

// Keeps the pictures of texts, packed into shared pages so that neighbouring texts are one draw call. Only the newest
// few pages are remembered; an older one lasts as long as something shows it.
class TextAtlas {
public:
    // The one atlas of all who hold it. It ends with the last of them, and so never outlives a game's renderer.
    static std::shared_ptr<TextAtlas> shared();

    // The picture's origin is that of the pens. No pixels are made until its page has been shown.
    Texture pictureOf(const GlyphRun& run);

private:
    class Page;
    struct Hash {
        size_t operator()(const GlyphRun& run) const;
    };

    Texture pack(const GlyphRun& run);

    std::deque<std::shared_ptr<Page>> m_pages;
    std::unordered_map<GlyphRun, Texture, Hash> m_pictures;
};
