#include "ui/widgets/base_button.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "engine/text/utf8.h"
#include "services/game.h"
#include "ui/text/styles.h"
#include "ui/widgets/scale9_image.h"

#include <cmath>
#include <limits>

namespace {

struct Backing {
    const char* texture;
    Rect grid;
    const TextFieldStyle& style;
};
const Backing BACKINGS[] = {
    {"button_background_gold", {39, 29, 224, 22}, Styles::buttonGreen},
    {"button_background_blue", {39, 29, 224, 22}, Styles::buttonBlue},
    {"button_small_blue", {15, 9, 55, 11}, Styles::buttonBlue},
};
// Of the width, kept free of the first label; a longer one is shrunk into the rest.
constexpr double MARGINS = 60;
// Added to the width of a label that fits.
constexpr double SLACK = 10;

struct IconPicture {
    const char* texture;
    double scale;
};
constexpr IconPicture ICONS[] = {{}, {"coins_icon", 1}, {"facebook_icon", 1}, {"facebook_icon", 0.5}};
constexpr double ICON_GAP = 5;

int half(double length) {
    return static_cast<int>(length) / 2;
}

} // namespace

BaseButton::BaseButton(const std::string& label, Callback callback, int width, int height, Look look, Icon icon,
                       int fontSize)
    : Button(std::move(callback), {}) {
    const Backing& backing = BACKINGS[look];
    auto* panel = add<Scale9Image>(Game::assets().getTexture(backing.texture), backing.grid, width, height);
    panel->centerPivotOnWholePixels();
    panel->touchable = true;

    // The look gives the label its font, colour and filters, but not its spacing.
    m_label = add<TextField>(0, 0, "", backing.style.withSize(fontSize).withSpacing(0));
    if (icon != NO_ICON) {
        m_icon = add<Image>(Game::assets().getTexture(ICONS[icon].texture));
        m_icon->centerPivotOnWholePixels();
        m_icon->setScale(ICONS[icon].scale);
    }
    m_label->setText(utf8::upper(label));
    layOut(width - MARGINS);
}

const std::string& BaseButton::text() const {
    return m_label->text();
}

void BaseButton::setText(const std::string& text) {
    m_label->setText(text);
    layOut(std::numeric_limits<double>::infinity());
}

void BaseButton::layOut(double widest) {
    const Point wanted = m_label->autoSized(AutoSize::BOTH)->boxSize();
    const double width = wanted.x > widest ? widest : std::trunc(wanted.x) + SLACK;
    m_label->autoSized(AutoSize::NONE)->setBoxSize(width, std::trunc(wanted.y));
    m_label->setPivot(half(width), half(wanted.y));
    m_label->setPosition(0, 0);
    if (!m_icon)
        return;
    // Label and icon together stay near the middle.
    m_label->x = half(m_icon->width());
    m_icon->setPosition(m_label->x - half(width) - half(m_icon->width()) - ICON_GAP, m_label->y);
}
