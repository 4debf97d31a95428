#pragma once

#include "engine/text/glyph_run.h"

#include <unordered_map>

// Keeps the pictures of texts, packed into a shared page so that neighbouring texts are one draw call. A text that
// nothing shows any more stays remembered until its place is wanted for another.
class TextAtlas {
public:
    // The one atlas of all who hold it. It ends with the last of them, and so never outlives a game's renderer.
    static std::shared_ptr<TextAtlas> shared();

    // The picture's origin is that of the pens. No pixels are made until its page has been shown. Every copy of the
    // picture, and every quad drawn from one, keeps its place from being given to another text.
    Texture pictureOf(const GlyphRun& run);

private:
    class Page;
    struct Held;
    struct Hash {
        size_t operator()(const GlyphRun& run) const;
    };
    struct Remembered {
        Texture picture;
        // Lives as long as the picture does.
        Held* held;
    };

    Texture pack(const GlyphRun& run);

    // Texts go only to the newest page; an older one lasts as long as something shows it.
    std::shared_ptr<Page> m_page;
    std::unordered_map<GlyphRun, Remembered, Hash> m_pictures;
    // Counts the pictures asked for, which tells the places that were wanted least lately.
    long m_asked = 0;
};
