/*
 * Builds the nine-slice frame and the drop-shadowed text style that the menu windows share.
 */
#include "menu/window.h"

#include "engine/assets/asset_manager.h"
#include "services/game.h"
#include "ui/widgets/scale9_image.h"

namespace {

// The stretching middle of the texture. What lies outside it, such as the left 56 and the top 75,
// keeps its thickness at whatever window size.
constexpr Rect WINDOW_GRID{56, 75, 103, 52};

} // namespace

void addWindow(Sprite& parent, double width, double height) {
    // It keeps touches from what is tucked behind it.
    parent.add<Scale9Image>(Game::assets().getTexture("ui_scale9_window"), WINDOW_GRID, width, height)->touchable =
        true;
}

TextFieldStyle shadowed(double size, Color color) {
    return {.size = size, .color = color, .nativeFilters = {DropShadowFilter{.distance = 2}}};
}
