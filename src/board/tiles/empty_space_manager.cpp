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

// Around the board, for the frame of its outer cells.
constexpr int MARGIN = 10;
constexpr Color INK = 0x3B2342;
constexpr DropShadowFilter SHADOW{.distance = 4, .angle = 90, .color = 0x1C0F2B, .alpha = 0.45, .blurX = 8, .blurY = 8};
// The square corners of the cells stay just inside a curve of this radius, plus the band's reach.
constexpr double CORNER_RADIUS = 5.5;

// The frame is a stack of ever smaller shapes, each the level's outline colour with a share of another mixed in.
struct Band {
    double reach;
    double drop;
    Color admixture;
    double share;
};
constexpr Band FRAME[] = {
    {9.8, 0, INK, 1}, {7.8, 0, 0x8A3C20, 0.4}, {7, -0.8, WHITE, 0.6}, {6, 0.2, WHITE, 0}, {2.4, 0, 0x24143A, 1}};

Color mix(Color from, Color to, double share) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= static_cast<Color>(std::lround(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share))) << shift;
    return mixed;
}

bool isInField(Cell cell) {
    if (!cell.onBoard())
        return false;
    const Gem* gem = appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull();
    return !gem || (gem->type() != GemIds::BLOCK && gem->type() != GemIds::HOLE);
}

Point cornerOf(Cell cell) {
    return Point(MARGIN + cell.column * TABLE_SHIFT(), MARGIN + (LAST_INDEX - cell.line) * TABLE_SHIFT());
}

// Each cell is covered together with its right and its lower neighbour, so that only the field's corners are round.
void drawBand(RenderTexture& backdrop, const Band& band, Color outline) {
    for (const Cell towards : {Cell{0, 0}, Cell{1, 0}, Cell{0, -1}}) {
        const Point size = cornerOf(towards) - cornerOf({0, 0}) + Point(1, 1) * (TABLE_SHIFT() + 2 * band.reach);
        const Texture shape = roundedRectTexture(size.x, size.y, CORNER_RADIUS + band.reach,
                                                 {.fill = mix(outline, band.admixture, band.share)});
        for (const Cell cell : ALL_CELLS) {
            const Point at = cornerOf(cell) + Point(-band.reach, band.drop - band.reach);
            if (isInField(cell) && isInField(cell + towards))
                backdrop.draw(shape, {Matrix::translation(at.x, at.y)});
        }
    }
}

} // namespace

EmptySpaceManager::EmptySpaceManager(SpriteContainer* container, std::string_view gridName, Color outline)
    : Manager(container) {
    const Texture grid = gridName.empty() ? Texture{} : Level::assets().getTexture(gridName);
    if (!grid)
        return;

    const int side = width() + 2 * MARGIN;
    RenderTexture cells(side, side);
    cells.draw(grid, {Matrix::translation((side - grid.width()) / 2, (side - grid.height()) / 2)});
    Quad eraser(TABLE_SHIFT(), TABLE_SHIFT());
    eraser.blendMode = BlendMode::ERASE;
    for (const Cell cell : ALL_CELLS) {
        eraser.setPosition(cornerOf(cell));
        if (!isInField(cell))
            cells.draw(eraser);
    }

    RenderTexture backdrop(side, side);
    for (const Band& band : FRAME)
        drawBand(backdrop, band, outline);
    backdrop.draw(cells.texture());

    auto* image = make<FilteredImage>(backdrop.texture(), Filters{SHADOW});
    image->centerPivot();
    image->setPosition(center());
    image->touchable = false;
    container->addChildAt(image, 0);
}
