/*
 * Lays out a label that points at its target yet stays inside the stage, and shows it while a
 * pointer rests on a widget. Rolling over makes one from the stored text and the widget's stage
 * bounds, then hands it on by a broadcast; rolling out destroys it. Both go through the widget's
 * one handle.
 */
#include "ui/widgets/tool_tip.h"

#include "core/pellar_utils.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/game.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "ui/text/styles.h"
#include "ui/widgets/scale9_image.h"

namespace {

constexpr Rect BACKING_GRID{13, 11, 27, 4};
constexpr double MAX_WIDTH = 240;
// Around the text, and kept from the edges of the stage.
constexpr double PADDING = 8;
// How far the arrow's foot reaches into the backing.
constexpr double ARROW_OVERLAP = 3;

} // namespace

ZK_ToolTip::ZK_ToolTip(const std::string& text, const Rect& target) {
    touchable = false;
    auto* label = make<TextField>(text, Styles::toolTips);
    if (label->width() > MAX_WIDTH)
        label->autoSized(AutoSize::VERTICAL)->setWidth(MAX_WIDTH);
    const Point size{label->width() + 2 * PADDING, label->height() + 2 * PADDING};
    auto* backing = add<Scale9Image>(Game::assets().getTexture("toolTipBacking"), BACKING_GRID, size.x, size.y);
    auto* arrow = add<Image>(Game::assets().getTexture("toolTipArrow"));
    arrow->pivotX = arrow->width() / 2;

    const double reach = arrow->height() - ARROW_OVERLAP;
    // With a reach of 17, a size.y of 40 and a stage 768 high, a target that ends at 700 needs
    // 757, less than 760, and gets its label below. One that ends at 710 needs 767, so the label
    // goes above.
    const bool below = target.bottom() + reach + size.y < Constants::GameHeight() - PADDING;
    setPosition(target.center().x, below ? target.bottom() : target.y);
    arrow->rotation = below ? 0 : PI;
    // A stage coordinate, hence the subtraction of x below. A 100 wide label centred on x = 30
    // would start at -20, so it starts at 8 and the backing sits at -22, while the arrow stays on
    // the target.
    const double left = PellarUtils::clamp(x - size.x / 2, PADDING, Constants::GameWidth() - PADDING - size.x);
    backing->setPosition(left - x, below ? reach : -reach - size.y);
    addChild(label)->at(backing->x + PADDING, backing->y + PADDING);
}

void IToolTip::setToolTipText(const std::string& text) {
    if (!text.empty() && text != LanguageManager::NULL_PHRASE)
        m_toolTipText = text;
}

bool IToolTip::canHover() {
    return Constants::device() == Constants::WEB;
}

void IToolTip::awake() {
    SpriteComponent::awake();
    touchable = true;
    toggleRollOvers(canHover());
}

void IToolTip::onMouseRollOver(Point) {
    // Before the check for a text, so that an old label goes even when no new one follows.
    m_toolTip.destroy();
    if (m_toolTipText.empty())
        return;
    m_toolTip = keep(make<ZK_ToolTip>(m_toolTipText, stageBounds()));
    appBroadcast(events::Game::PUSH_CHILD, m_toolTip.get());
}

void IToolTip::onMouseRollOut(Point) {
    m_toolTip.destroy();
}
