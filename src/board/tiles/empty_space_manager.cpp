#include "board/tiles/empty_space_manager.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "engine/textures/filtered_image.h"
#include "engine/textures/render_texture.h"
#include "events/gem_manager.h"
#include "services/board_geometry.h"
#include "services/level.h"

using namespace BoardGeometry;

namespace {

// Around the board, for the outline of its outer cells.
constexpr int MARGIN = 10;
// Half of each lies outside the field. The outline is edged with ink, like every other shape in the game.
constexpr double OUTLINE_BLUR = 9;
constexpr double INK_BLUR = 13;
constexpr Color INK = 0x3B2342;
constexpr double OUTLINE_STRENGTH = 1000;
constexpr double SHADOW_ALPHA = 0.5;

bool isCutOut(Cell cell) {
    const Gem* gem = appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull();
    return gem && (gem->type() == GemIds::BLOCK || gem->type() == GemIds::HOLE);
}

// A solid band just outside the edge of the playing field.
void drawBand(RenderTexture& backdrop, const Texture& field, Color color, double blur) {
    FilteredImage band(
        field,
        {GlowFilter{.color = color, .blurX = blur, .blurY = blur, .strength = OUTLINE_STRENGTH, .knockout = true}});
    backdrop.draw(band);
}

} // namespace

EmptySpaceManager::EmptySpaceManager(SpriteContainer* container, std::string_view gridName, Color outline)
    : Manager(container) {
    const Texture grid = gridName.empty() ? Texture{} : Level::assets().getTexture(gridName);
    if (!grid)
        return;

    const int side = width() + 2 * MARGIN;
    RenderTexture backdrop(side, side);
    RenderTexture field(side, side);
    backdrop.draw(grid, {Matrix::translation((side - grid.width()) / 2, (side - grid.height()) / 2)});
    Quad square(TABLE_SHIFT(), TABLE_SHIFT());
    for (Cell cell : ALL_CELLS) {
        square.setPosition(MARGIN + cell.column * TABLE_SHIFT(), MARGIN + (LAST_INDEX - cell.line) * TABLE_SHIFT());
        const bool cutOut = isCutOut(cell);
        square.blendMode = cutOut ? BlendMode::ERASE : BlendMode::NORMAL;
        (cutOut ? backdrop : field).draw(square);
    }

    drawBand(backdrop, field.texture(), INK, INK_BLUR);
    drawBand(backdrop, field.texture(), outline, OUTLINE_BLUR);

    auto* image = make<FilteredImage>(backdrop.texture(), Filters{DropShadowFilter{.alpha = SHADOW_ALPHA}});
    image->centerPivot();
    image->setPosition(center());
    image->touchable = false;
    container->addChildAt(image, 0);
}
