/*
 * Builds the backdrop once, in the constructor, from two layers of the same size. One is the grid
 * picture with the cells outside the field erased; the other is a mask of the field's cells, which
 * a glow filter turns into the outline. Both are drawn into one texture, shown by a single image
 * at the bottom of the container. Which cells belong to the field is asked of the gems through
 * isInField.
 */
#include "board/tiles/empty_space_manager.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "engine/textures/filtered_image.h"
#include "engine/textures/render_texture.h"
#include "engine/textures/shapes.h"
#include "events/gem_manager.h"
#include "services/board_geometry.h"
#include "services/level.h"

#include <cmath>

using namespace BoardGeometry;

namespace {

// A solid band just outside the playing field, also round every cell cut out of it.
constexpr double OUTLINE_BLUR = 5;
constexpr double OUTLINE_STRENGTH = 1000;

bool isInField(Cell cell) {
    if (!cell.onBoard())
        return false;
    const Gem* gem = appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull();
    // A cell without a gem still belongs to the field; only a block or a hole cuts it out.
    return !gem || (gem->type() != GemIds::BLOCK && gem->type() != GemIds::HOLE);
}

Point cornerOf(Cell cell, int margin) {
    // Lines count upward but y grows downward, so the top line lands at y = margin. With the
    // margin of 10 used below, column 0 starts at x = 10.
    return Point(margin + cell.column * TABLE_SHIFT(), margin + (LAST_INDEX - cell.line) * TABLE_SHIFT());
}

} // namespace

EmptySpaceManager::EmptySpaceManager(SpriteContainer* container, std::string_view gridName, Color outline)
    : Manager(container) {
    const Texture grid = gridName.empty() ? Texture{} : Level::assets().getTexture(gridName);
    if (!grid)
        return;

    const int side = width() + m_offset;
    const int margin = m_offset / 2;
    RenderTexture cells(side, side);
    // Centre on centre, each half cut down to a whole pixel.
    cells.draw(
        grid, {Matrix::translation(side / 2 - std::floor(grid.width() / 2), side / 2 - std::floor(grid.height() / 2))});
    Quad eraser(TABLE_SHIFT(), TABLE_SHIFT());
    eraser.blendMode = BlendMode::ERASE;
    for (const Cell cell : ALL_CELLS) {
        eraser.setPosition(cornerOf(cell, margin));
        if (!isInField(cell))
            cells.draw(eraser);
    }

    // The mask is kept apart from the grid picture, so the outline follows the edges of the cells
    // and not the picture's own shape.
    RenderTexture field(side, side);
    Quad square(TABLE_SHIFT(), TABLE_SHIFT());
    for (const Cell cell : ALL_CELLS) {
        square.setPosition(cornerOf(cell, margin));
        if (isInField(cell))
            field.draw(square);
    }
    // Knockout drops the squares themselves and leaves the glow around them, so the band can be
    // drawn over the grid without hiding it.
    FilteredImage band(field.texture(), Filters{GlowFilter{.color = outline,
                                                           .blurX = OUTLINE_BLUR,
                                                           .blurY = OUTLINE_BLUR,
                                                           .strength = OUTLINE_STRENGTH,
                                                           .knockout = true}});

    RenderTexture backdrop(side, side);
    backdrop.draw(cells.texture());
    backdrop.draw(band);

    m_texture = backdrop.texture();
    // The shadow is applied to the joined picture, so grid and band cast it as one shape.
    auto* image = make<FilteredImage>(m_texture, Filters{DropShadowFilter{}});
    image->centerPivot();
    image->setPosition(center());
    image->touchable = false;
    container->addChildAt(image, 0);
    m_image = image;
}
