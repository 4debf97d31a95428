#pragma once

#include "core/component.h"

#include <string_view>

// Draws the board's backdrop once, beneath all else in its container: the grid picture with blocks and holes cut out,
// and an outline around the playing field. The board must exist by then.
class EmptySpaceManager : public Manager {
public:
    EmptySpaceManager(SpriteContainer* container, std::string_view gridName, Color outline);

    // Null for a level without a grid picture.
    DisplayObject* backdrop() const { return m_image; }

private:
    // Added to the board's size, half on each side, for the outline of its outer cells.
    const int m_offset = 20;
    // The finished backdrop, and the picture that shows it.
    Texture m_texture;
    DisplayObject* m_image = nullptr;
};
