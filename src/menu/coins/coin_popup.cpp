/*
 * Builds the window that the coin popups share and moves it up and down: in from above, down off
 * the stage to make way, back up, and out over the top. Each of these moves goes through slideTo,
 * which keeps one slide going and remembers its goal, so that settle can finish the move at once
 * when the game's state changes. The close button runs the close callback and then hide, while
 * hide by itself leaves the callback out. The coins button checks and takes the price here, and
 * leaves the goods to the callback it is given.
 */
#include "menu/coins/coin_popup.h"

#include "engine/text/text_field.h"
#include "events/game.h"
#include "menu/window.h"
#include "services/keyboard_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/texture_button.h"

namespace {

constexpr double WIDTH = 380;
constexpr double HEIGHT = 450;
constexpr double TEXT_WIDTH = 316;
constexpr double RING_Y = 128;
constexpr double COINS_BUTTON_Y = 388;
constexpr double MAX_TITLE_HALF_ANGLE = 5.8;
constexpr Point CLOSE_AT{200, 0};
constexpr double SLIDE_TIME = 0.2;

} // namespace

CoinPopup::CoinPopup(const Frame& frame, Callback onClose) : m_onCloseCallback(std::move(onClose)), m_frame(frame) {
    if (frame.showBackdrop)
        m_backdrop = add<Backdrop>(frame.backdropFrom);
    // Added after the backdrop, so the window is drawn over it. Without a backdrop the pointer
    // stays null, which show and hide check for.
    m_window = add<Sprite>();
    m_window->x = Constants::CenterX();

    auto* pane = m_window->add<Sprite>();
    pane->x = -WIDTH / 2;
    addWindow(*pane, WIDTH, HEIGHT);
    addPicture(*m_window, "window_topDesign2", {0, RING_Y})->alpha = 0.4;
    addPicture(*m_window, "item_circle", {0, RING_Y});

    // The banner's arc widens with the title: five letters give 2.5 + 0.3 * 5 = 4, and from eleven
    // letters on the limit of 5.8 holds.
    const double halfAngle = std::min(2.5 + 0.3 * utf8::length(frame.title), MAX_TITLE_HALF_ANGLE);
    m_window
        ->add<TitleBanner>(frame.cloth, frame.title, TextFieldStyle{.size = frame.titleSize, .color = frame.titleColor},
                           halfAngle, Point{0.85, 0.85})
        ->y = 10;
    auto* button =
        m_window->add<TextureButton>(Game::assets().getTexture("ui_common_close_button"), [this] { close(); });
    button->setPosition(CLOSE_AT);
    button->setToolTipText(phrase("toopTip_close"));
}

void CoinPopup::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this);
    addAppListener(events::Game::STATE_CHANGED, &CoinPopup::settle);
}

void CoinPopup::show() {
    // Its content is all in by now, the close button above the top edge included.
    m_window->y = -m_window->height();
    slideTo(restingY());
    if (m_backdrop)
        tween(defaultJuggler(), m_backdrop, m_frame.backdropTime).fadeTo(m_frame.backdropTo).ease(Ease::OUT);
    if (!m_frame.silent)
        Game::soundManager().playSfx(QVRSoundManager::SFX_POPUP_IN);
}

Tween& CoinPopup::slideTo(double windowY) {
    // The old slide has to go first, or two tweens would both set the window's y.
    m_slide.destroy();
    // Kept for settle, which puts the window here if the slide is cut short.
    m_goalY = windowY;
    Tween& slide = tween(defaultJuggler(), m_window, SLIDE_TIME).yTo(windowY).ease(Ease::OUT);
    m_slide = slide;
    return slide;
}

// The popup outlives a change of screen, but its slide does not.
void CoinPopup::settle() {
    m_window->y = m_goalY;
    // The end of the slide would have destroyed a hiding popup. With the slide gone, it has to
    // happen here.
    if (m_hiding)
        destroy();
}

void CoinPopup::hide() {
    m_hiding = true;
    // A second tap while it slides away would pay twice.
    m_window->touchable = false;
    Game::soundManager().playSfx(QVRSoundManager::SFX_POPUP_OUT);
    // The window hangs from its top edge, so a y of minus its height takes all of it above the
    // stage.
    slideTo(-m_window->height()).onComplete([this] { destroy(); });
    if (m_backdrop)
        tween(defaultJuggler(), m_backdrop, SLIDE_TIME).fadeTo(0).ease(Ease::OUT);
}

void CoinPopup::close() {
    // The callback leaves the member before it runs, so a second close, even one made from inside
    // the callback, finds nothing to call.
    if (const Callback onClose = std::exchange(m_onCloseCallback, {}))
        onClose();
    hide();
}

double CoinPopup::restingY() const {
    // The top edge rests half the window's height above the middle of the stage: 235 above it for
    // a measured height of 470.
    return Constants::CenterY() - m_window->height() / 2;
}

void CoinPopup::trasitionDownOffScreen() {
    m_window->touchable = false;
    // From its resting place even while it still slides in: from where it stands its top could stay on the stage.
    slideTo(restingY() + Constants::GameHeight());
}

void CoinPopup::transitionUpOnScreen() {
    m_window->touchable = true;
    slideTo(restingY());
}

DisplayObject* CoinPopup::addRingPicture(std::string_view texture, double scale) {
    Image* picture = addPicture(*m_window, texture, {0, RING_Y});
    picture->setScale(scale);
    return picture;
}

TextField* CoinPopup::addLine(const std::string& text, double middleY, double boxHeight, double size, Color color) {
    return m_window->add<TextField>(TEXT_WIDTH, boxHeight, text, shadowed(size, color))->centeredAt(0, middleY);
}

void CoinPopup::addCoinsButton(int price, Callback deliver) {
    const auto buy = [price, deliver = std::move(deliver)] {
        SaveManager& saves = Game::saveManager();
        // A balance equal to the price is enough: at a price of 30, 30 coins buy, while 29 bring
        // up the error and nothing is taken or delivered.
        if (saves.coins() < price) {
            appBroadcast(events::Game::ERROR_POPUP, phrase("error_not_enough_coins"));
            return;
        }
        saves.addCoins(-price);
        deliver();
    };
    addCentered(make<BaseButton>(std::to_string(price), buy, 216, 60, BaseButton::COLOR_GOLD, BaseButton::ICON_COIN),
                COINS_BUTTON_Y);
}
