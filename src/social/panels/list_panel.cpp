/*
 * Builds the window that the social panels share: a backdrop, a framed list, a title banner, a
 * confirm button and a close button. The list starts empty, and a derived panel fills it once the
 * window is on its way in. Confirming calls the derived panel's handler, which has to close the
 * panel itself; the close button destroys it without that call.
 */
#include "social/panels/list_panel.h"

#include "engine/text/text_field.h"
#include "events/game.h"
#include "services/keyboard_manager.h"
#include "social/common.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/scale9_image.h"
#include "ui/widgets/shape_images.h"
#include "ui/widgets/sliders/vertical_objects_slider.h"
#include "ui/widgets/title_banner.h"

namespace {

// At full size the 680 window is wider than a phone's 640 stage, and its close button would be out of reach.
constexpr PerDevice<double> SCALE{.phone = 0.92, .tablet = 1};
constexpr double TOP = 120;
constexpr double BACKDROP_ALPHA = 0.6;
constexpr double FADE_TIME = 0.5;
constexpr double SLIDE_TIME = 0.3;

constexpr Rect WINDOW_GRID{68, 159, 74, 75};
constexpr Rect LIST{44, 80, 590, 440};
constexpr int ROW_SPACING = -6;
constexpr double MIDDLE = ListPanel::WIDTH / 2;
// High enough that its band clears the picker's search row beneath it.
constexpr double TITLE_Y = -40;
constexpr double TITLE_HALF_ANGLE = 8;
constexpr Point CLOSE_AT{ListPanel::WIDTH - 28, 24};
// Above the window's foot.
constexpr double OKAY_LIFT = 20;
// Measured from the window's foot to the middle of the line. In a window 620 high the line runs
// from 520, where the list ends, to 560.
constexpr double SELECT_ALL_LIFT = 80;
constexpr Point SELECT_ALL_SIZE{300, 40};
constexpr double SELECT_ALL_BOX_ROOM = 46;

} // namespace

ListPanel::ListPanel(const std::string& title, double titleSize, double height)
    : m_height(height), m_backdrop(add<Backdrop>(0)), m_window(add<Sprite>()) {
    m_window->add<Scale9Image>(Game::assets().getTexture("ui_menu_bg_scale9"), WINDOW_GRID, WIDTH, height);
    // Drawn before the list so that it lies beneath it, and reaches 3 past it on each side.
    m_window->add<RectShape>(LIST.center(), LIST.width + 6, LIST.height + 6, ShapeStyle{.fill = 0x2F1C46}, 28);
    m_list = m_window->add<VerticalObjectsSlider>(std::vector<DisplayObject*>{}, Rect{0, 0, LIST.width, LIST.height},
                                                  ROW_SPACING, VerticalObjectsSlider::TYPE_NO_PIVOT);
    m_list->setPosition(LIST.x, LIST.y);
    m_list->setupScroll(Game::assets().getTexture("scrollbar"));

    const TextFieldStyle style{.size = titleSize, .nativeFilters = {DropShadowFilter{.distance = 2}}};
    m_banner = m_window->add<TitleBanner>(TitleBanner::RED, title, style, TITLE_HALF_ANGLE);
    m_banner->setPosition(MIDDLE, TITLE_Y);
    m_window
        ->add<BaseButton>(
            phrase("okay"), [this] { onButtonTouched(); }, 235, 60)
        ->setPosition(MIDDLE, height - OKAY_LIFT);
    social::addCloseButton(*m_window, CLOSE_AT, [this] { destroy(); });
}

// An override calls this first, since it makes the panel touchable and starts its entrance.
void ListPanel::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this);
    // A change of screen stops every tween, and may have been a change of player.
    addAppListener(events::Game::STATE_CHANGED, [this] { destroy(); });

    // With the pivot in the middle, the scaled window stays centred on the stage.
    m_window->pivotX = MIDDLE;
    // On a phone 680 shrinks to 625.6, which leaves about 7 on either side of a 640 stage.
    m_window->setScale(*SCALE);
    // Starts with its backing above the stage's top edge, from where the tween brings it down.
    m_window->setPosition(Constants::CenterX(), -m_height);
    tween(defaultJuggler(), m_backdrop, FADE_TIME).fadeTo(BACKDROP_ALPHA);
    tween(defaultJuggler(), m_window, SLIDE_TIME).yTo(TOP).ease(Ease::OUT);
}

void ListPanel::addSelectAll(std::string_view labelKey, std::function<void(bool)> onToggle) {
    auto* line = m_window->add<Sprite>();
    line->setPosition(LIST.right() - SELECT_ALL_SIZE.x, m_height - SELECT_ALL_LIFT - SELECT_ALL_SIZE.y / 2);
    line->add<TextField>(SELECT_ALL_SIZE.x - SELECT_ALL_BOX_ROOM, SELECT_ALL_SIZE.y, upperPhrase(labelKey),
                         Styles::selectAll)
        ->aligned(HAlign::RIGHT);
    // The box's middle, half the line's height in from its right and lower edges: (300, 40) less
    // (20, 20) is (280, 20). The label is 300 - 46 = 254 wide, so it ends before the box.
    const Point boxAt = SELECT_ALL_SIZE - Point{SELECT_ALL_SIZE.y, SELECT_ALL_SIZE.y} * 0.5;
    addPicture(*line, "allNotificationsCheckBox", boxAt);
    Image* tick = addPicture(*line, "giftCheckMark", boxAt);
    tick->visible = false;

    // A transparent area over the whole line, so that a touch on the label works as well as one on
    // the box.
    auto* touchArea = line->add<Quad>(SELECT_ALL_SIZE.x, SELECT_ALL_SIZE.y);
    touchArea->alpha = 0;
    // Acts only when the touch ends, or one tap would flip the tick at several of its phases. The
    // tick's visibility is itself the state, and the callback gets the new value. The callback is
    // moved into the handler because it is needed long after this method returns.
    touchArea->touched.connect(this, [tick, onToggle = std::move(onToggle)](const Touch& touch) {
        if (!touch.ended())
            return;
        tick->visible = !tick->visible;
        onToggle(tick->visible);
    });
}
