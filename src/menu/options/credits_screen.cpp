#include "menu/options/credits_screen.h"

#include "core/pellar_utils.h"
#include "engine/text/text_field.h"
#include "engine/xml/xml_mapper.h"
#include "models/credits.h"
#include "services/keyboard_manager.h"
#include "services/xml_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/curved_text.h"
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
// A section's heading; a section without lines heads a group, larger and blue; a line under a heading.
constexpr double TITLE_SIZE = 30;
constexpr Color TITLE_COLOR = 0xEECA34;
constexpr double TITLE_SIZE2 = 40;
constexpr Color TITLE_COLOR2 = 0x4CA1F4;
constexpr double NAME_SIZE = 20;
constexpr Color NAME_COLOR = WHITE;
constexpr RowLook SECTION_HEADING{TITLE_SIZE, TITLE_COLOR};
constexpr RowLook GROUP_HEADING{TITLE_SIZE2, TITLE_COLOR2};
constexpr RowLook LINE{NAME_SIZE, NAME_COLOR};

constexpr double ROW_PITCH = 36;
constexpr double ROLL_SPEED = 60;
constexpr double ENTRY_MARGIN = 50;
constexpr double EXIT_MARGIN = 100;

constexpr double BACKGROUND_SCALE = 4.1;
// The strip and the banner are centred on this height, and the title stands above it.
constexpr double HEADER_Y = 70;
constexpr Point STRIP_SIZE{380, 32};
constexpr double TITLE_RISE = 30;
constexpr double TITLE_HALF_ANGLE = 6;
// Anticlockwise.
constexpr double TITLE_TURN = -1;
constexpr Point THANKS_SIZE{380, 34};
constexpr Point BACK_SIZE{200, 60};

} // namespace

void CreditsScreen::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this);

    add<Image>(Game::assets().getTexture("loadingBackground"))->setScale(BACKGROUND_SCALE);
    add<Backdrop>(0.5);
    // The rows roll up behind the banner and end there, rather than showing again between it and the top edge.
    auto* window = add<Sprite>();
    window->clipRect = Rect{0, HEADER_Y, Constants::GameWidth(), Constants::GameHeight() - HEADER_Y};
    m_containerTexts = window->add<Sprite>();
    generateTextFields(readXml<Credits>(Game::xmlManager().getXml("credits")));
    addHeader();
    addBackButton();
    startTween();
}

void CreditsScreen::generateTextFields(const Credits& credits) {
    int row = 0;
    // A row is a plain text field, which shrinks its text into its box as a `CreditTextField` would.
    const auto generateTextField = [&](const std::string& text, const RowLook& look) {
        const TextFieldStyle style{.size = look.size, .color = look.color};
        m_containerTexts->add<TextField>(Constants::GameWidth(), look.size + 10, text, style)
            ->centeredAt(Constants::CenterX(), ROW_PITCH * row++);
    };
    for (const Section& section : credits.sections) {
        generateTextField(upperPhrase(section.type), section.sectionItems.empty() ? GROUP_HEADING : SECTION_HEADING);
        for (const SectionItem& item : section.sectionItems)
            generateTextField(item.name, LINE);
        ++row;
    }
}

void CreditsScreen::addHeader() {
    const double middle = Constants::CenterX();
    add<RectShape>(Point{middle, HEADER_Y}, STRIP_SIZE.x, STRIP_SIZE.y, ShapeStyle{.fill = 0x0D1014}, STRIP_SIZE.y / 2);
    addPicture(*this, "ui_blue_banner_1", {middle, HEADER_Y})->touchable = false;
    auto* title = add<CurvedText>(upperPhrase("titleCredits"), TextFieldStyle{.size = 36, .color = 0xDBD426},
                                  TitleBanner::ARCH_RADIUS, -TITLE_HALF_ANGLE, TITLE_HALF_ANGLE);
    title->centerPivot();
    title->setPosition(middle, HEADER_Y - TITLE_RISE);
    title->rotation = PellarUtils::toRadian(TITLE_TURN);
    title->touchable = false;
    add<TextField>(THANKS_SIZE.x, THANKS_SIZE.y, upperPhrase("creditsThanks"),
                   TextFieldStyle{.size = 14, .color = 0xF4D159})
        ->centeredAt(middle, HEADER_Y);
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
    // At least a second: credits shorter than a second's roll would otherwise start again every frame.
    tween(defaultJuggler(), m_containerTexts, std::max(1.0, std::floor(length / ROLL_SPEED)))
        .yTo(-(length + EXIT_MARGIN))
        .repeat(Tween::ENDLESS);
}
