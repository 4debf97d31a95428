#pragma once

#include "engine/text/text_layout.h"

class TextAtlas;

// Draws one text field, and decides when it needs new pictures.
//
// A text at rest is rasterised at exactly the scale that it has on the screen; while its scale moves, it keeps the
// picture it has. A number that changes from frame to frame is put together from pictures of its digits.
class TextRenderer {
public:
    TextRenderer();

    void invalidate() { m_stale = true; }
    void draw(Painter& painter, const DrawState& state, const TextLayout& layout, const TextFieldStyle& style);

private:
    struct Piece {
        Texture picture;
        Point origin;
    };

    double chooseScale(double screenScale);
    void fetchPieces(const TextLayout& layout, const TextFieldStyle& style);

    std::shared_ptr<TextAtlas> m_atlas;
    std::vector<Piece> m_pieces;
    bool m_stale = true;
    bool m_byDigits = false;
    double m_pictureScale = 0;
    double m_screenScale = 0;
    int m_drawsAtScale = 0;
    int m_drawsSinceChange;
};
