#include "ui/widgets/base_button.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "engine/text/utf8.h"
#include "services/game.h"
#include "ui/text/styles.h"
#include "ui/widgets/scale9_image.h"

#include <algorithm>

namespace {

struct Backing {
    const char* texture;
    Rect grid;
    const TextFieldStyle& style;
    // Of the width, kept free of label and icon.
    double margins;
};
const Backing BACKINGS[] = {
    {"button_background_gold", {39, 29, 224, 22}, Styles::buttonGreen, 44},
    {"button_background_blue", {39, 29, 224, 22}, Styles::buttonBlue, 44},
    {"button_small_blue", {15, 9, 55, 11}, Styles::buttonBlue, 16},
};

struct IconPicture {
    const char* texture;
    double scale;
};
constexpr IconPicture ICONS[] = {{}, {"coins_icon", 1}, {"facebook_icon", 1}, {"facebook_icon", 0.5}};
constexpr double ICON_GAP = 5;
// The backing's lower lip takes this share of the height, so the middle of its face lies higher than its own.
constexpr double LIP = 0.06;

} // namespace

BaseButton::BaseButton(const std::string& label, Callback callback, int width, int height, Look look, Icon icon,
                       int fontSize)
    : Button(std::move(callback), {}), m_size(width - BACKINGS[look].margins, height) {
    const Backing& backing = BACKINGS[look];
    auto* panel = add<Scale9Image>(Game::assets().getTexture(backing.texture), backing.grid, width, height);
    panel->centerPivot();
    panel->touchable = true;

    m_label = add<TextField>(0, 0, "", backing.style.withSize(fontSize));
    if (icon != NO_ICON) {
        m_icon = add<Image>(Game::assets().getTexture(ICONS[icon].texture));
        m_icon->centerPivot();
        m_icon->setScale(ICONS[icon].scale);
    }
    setText(utf8::upper(label));
}

const std::string& BaseButton::text() const {
    return m_label->text();
}

void BaseButton::setText(const std::string& text) {
    m_label->setText(text);
    const Point wanted = m_label->autoSized(AutoSize::BOTH)->boxSize();
    const double iconRoom = m_icon ? m_icon->width() + ICON_GAP : 0;
    const double labelWidth = std::min(wanted.x, m_size.x - iconRoom);
    m_label->autoSized(AutoSize::NONE)->setBoxSize(labelWidth, std::min(wanted.y, m_size.y));
    m_label->centeredAt(iconRoom / 2, -m_size.y * LIP / 2);
    if (m_icon)
        m_icon->setPosition(-(labelWidth + ICON_GAP) / 2, m_label->y);
}
