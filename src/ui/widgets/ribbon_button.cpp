#include "ui/widgets/ribbon_button.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "services/game.h"
#include "ui/text/styles.h"

#include <cmath>

namespace {

// The ribbon's picture has its shadow at the sides and its tails at the bottom; the label keeps clear of both.
constexpr double DROPSHADOW_X_OFFSET = 27;
constexpr double DROPSHADOW_Y_OFFSET = 30;

} // namespace

BasicTextureButton::BasicTextureButton(const std::string& label, const TextFieldStyle& textFieldStyle,
                                       const Texture& texture, Callback callback)
    : Button(std::move(callback), {.give = 0.05, .clicks = false}) {
    drawElements(label, textFieldStyle, texture);
}

void BasicTextureButton::drawElements(const std::string& label, const TextFieldStyle& textFieldStyle,
                                      const Texture& texture) {
    // Both are centred by whole pixels, rounded down.
    const auto centre = [](DisplayObject& part) {
        part.setPivot(std::floor(part.width() / 2), std::floor(part.height() / 2));
    };
    centre(*add<Image>(texture));
    m_label = add<TextField>(texture.width(), texture.height(), label, textFieldStyle);
    centre(*m_label);
}

RibbonButton::RibbonButton(const std::string& text, Callback callback)
    : BasicTextureButton(text, Styles::ribbonButton, Game::assets().getTexture("largeRibbon"), std::move(callback)) {
    const Point size = label().boxSize();
    label().setBoxSize(size.x - 2 * DROPSHADOW_X_OFFSET, size.y - DROPSHADOW_Y_OFFSET);
    label().x += DROPSHADOW_X_OFFSET;
    pivotY = -std::floor(size.y / 2);
}
