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
constexpr double OUTLINE_BLUR = 5;
constexpr double OUTLINE_STRENGTH = 1000;
constexpr double SHADOW_ALPHA = 0.5;

bool isCutOut(Cell cell) {
    const Gem* gem = appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull();
    return gem && (gem->type() == GemIds::BLOCK || gem->type() == GemIds::HOLE);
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

    const GlowFilter band{
        .color = outline, .blurX = OUTLINE_BLUR, .blurY = OUTLINE_BLUR, .strength = OUTLINE_STRENGTH, .knockout = true};
    FilteredImage fieldOutline(field.texture(), {band});
    backdrop.draw(fieldOutline);

    auto* image = make<FilteredImage>(backdrop.texture(), Filters{DropShadowFilter{.alpha = SHADOW_ALPHA}});
    image->centerPivot();
    image->setPosition(center());
    image->touchable = false;
    container->addChildAt(image, 0);
}
