#include "menu/options/credits_screen.h"

#include "engine/text/text_field.h"
#include "engine/xml/xml_mapper.h"
#include "menu/window.h"
#include "models/credits.h"
#include "services/keyboard_manager.h"
#include "services/xml_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/shape_images.h"
#include "ui/widgets/title_banner.h"

#include <cmath>

namespace {

struct RowLook {
    double size;
    Color color;
};
constexpr RowLook GROUP_HEADING{40, 0x4CA1F4};
constexpr RowLook SECTION_HEADING{30, 0xEECA34};
constexpr RowLook LINE{20, WHITE};

constexpr double ROW_PITCH = 36;
constexpr double ROLL_SPEED = 60;
constexpr double ENTRY_MARGIN = 50;
constexpr double EXIT_MARGIN = 100;

constexpr double BACKGROUND_SCALE = 4.1;
constexpr double TITLE_Y = 46;
constexpr double THANKS_Y = 94;
constexpr Point BACK_SIZE{200, 60};

} // namespace

void CreditsScreen::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this);

    add<Image>(Game::assets().getTexture("loadingBackground"))->setScale(BACKGROUND_SCALE);
    add<Backdrop>(0.5);
    // The rows end behind the header.
    auto* view = add<Sprite>();
    view->clipRect = Rect{0, THANKS_Y, static_cast<double>(Constants::GameWidth()), Constants::GameHeight() - THANKS_Y};
    m_containerTexts = view->add<Sprite>();
    generateTextFields(readXml<Credits>(Game::xmlManager().getXml("credits")));
    addHeader();
    addBackButton();
    startTween();
}

void CreditsScreen::generateTextFields(const Credits& credits) {
    int row = 0;
    const auto addRow = [&](const std::string& text, const RowLook& look) {
        const TextFieldStyle style{.size = look.size, .color = look.color};
        m_containerTexts->add<TextField>(Constants::GameWidth(), look.size + 10, text, style)
            ->centeredAt(Constants::CenterX(), ROW_PITCH * row++);
    };
    for (const Section& section : credits.sections) {
        addRow(upperPhrase(section.type), section.sectionItems.empty() ? GROUP_HEADING : SECTION_HEADING);
        for (const SectionItem& item : section.sectionItems)
            addRow(item.name, LINE);
        ++row;
    }
}

void CreditsScreen::addHeader() {
    const double middle = Constants::CenterX();
    add<RectShape>(Point{middle, THANKS_Y - 8}, 380, 48, ShapeStyle{.fill = 0x0D1014}, 24);
    add<TitleBanner>(TitleBanner::BLUE, upperPhrase("titleCredits"), shadowed(36, 0xDBD426), 6)
        ->setPosition(middle, TITLE_Y);
    add<TextField>(340, 26, upperPhrase("creditsThanks"), shadowed(14, 0xF4D159))->centeredAt(middle, THANKS_Y + 2);
}

void CreditsScreen::addBackButton() {
    auto* button = add<BaseButton>(
        phrase("back"), [this] { destroy(); }, BACK_SIZE.x, BACK_SIZE.y);
    button->setToolTipText(phrase("toopTip_creditsBack"));
    button->setPosition(BACK_SIZE.x / 2 + 10, Constants::GameHeight() + BACK_SIZE.y);
    tween(defaultJuggler(), button, 0.5).yTo(Constants::GameHeight() - (BACK_SIZE.y - 20)).ease(Ease::OUT);
}

void CreditsScreen::startTween() {
    const double length = m_containerTexts->height();
    m_containerTexts->y = Constants::GameHeight() + ENTRY_MARGIN;
    tween(defaultJuggler(), m_containerTexts, std::max(1.0, std::floor(length / ROLL_SPEED)))
        .yTo(-(length + EXIT_MARGIN))
        .repeat(Tween::ENDLESS);
}
