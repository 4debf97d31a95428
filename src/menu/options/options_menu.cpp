/*
 * Builds the settings window and applies its choices in two stages. Moving a slider sets the sound
 * volume at once, while the tutorial choice waits in m_tutorialsOn. accept then hands on the
 * choice, writes both volumes to the player, slides the window out and destroys the menu. The
 * constructor lays out the parts in the window's own coordinates, from its top left corner; awake
 * places the window on the stage and starts its entry.
 */
#include "menu/options/options_menu.h"

#include "engine/text/text_field.h"
#include "events/game.h"
#include "menu/options/credits_screen.h"
#include "menu/window.h"
#include "services/keyboard_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/ribbon_button.h"
#include "ui/widgets/shape_images.h"
#include "ui/widgets/sliders/slider.h"
#include "ui/widgets/texture_button.h"
#include "ui/widgets/title_banner.h"

namespace {

constexpr double MIDDLE = OptionsMenu::WIDTH / 2;
constexpr double LABEL_X = 28;
constexpr double LABEL_SIZE = 14;
constexpr double TUTORIALS_Y = 90;
constexpr double DIVIDER_Y = 126;
constexpr double MUSIC_Y = 162;
constexpr double EFFECTS_Y = 210;
constexpr double OKAY_Y = 273;
constexpr double CREDITS_Y = 290;
constexpr double CREDITS_LABEL_SIZE = 14;

constexpr double ON_X = 210;
constexpr double OFF_X = 292;
constexpr double BAR_X = 112;
constexpr double TRACK_LENGTH = OptionsMenu::BAR_FILL_LENGTH - 5;

constexpr double BACKDROP_ALPHA = 0.8;
constexpr double ENTRY_Y = 754;

} // namespace

OptionsMenu::OptionsMenu() : m_backdrop(add<Backdrop>(0)), m_window(add<Sprite>()) {
    const SavePlayer& player = Game::currentPlayer();
    addFrame();
    addLabel("optionsTutorials", TUTORIALS_Y, 130);
    showTutorialChoice(player.tutorialEnabled);
    m_music = addVolumeLine("optionsMusicVolume", MUSIC_Y, player.musicVolume,
                            [](double volume) { Game::soundManager().setMusicVolume(volume); });
    m_effects = addVolumeLine("optionsSFXVolume", EFFECTS_Y, player.sfxVolume,
                              [](double volume) { Game::soundManager().setSfxVolume(volume); });
    m_window
        ->add<BaseButton>(
            phrase("okay"), [this] { accept(); }, 235, 60)
        ->setPosition(MIDDLE, OKAY_Y);
    KeyboardManager::closeOnBackKey(this);
}

// The order of adding matters: the credits ribbon, centred at 304 in a window 330 high, goes in
// before the frame and is therefore tucked behind it, sticking out at the lower edge.
void OptionsMenu::addFrame() {
    const auto openCredits = [this] { appBroadcast(events::Game::PUSH_CHILD, make<CreditsScreen>()); };
    auto* credits = m_window->add<RibbonButton>(upperPhrase("optionsCredits"), openCredits);
    credits->setPosition(MIDDLE, CREDITS_Y + 14);
    // The word once more, smaller and white, lies over the ribbon's own label, just above the ribbon's middle.
    const TextField& label = credits->label();
    // The label's position less its pivot is its top left corner, and half the box more is its
    // centre. The copy takes no touches, so that a tap on the word still reaches the button.
    credits
        ->add<TextField>(label.boxSize().x, CREDITS_LABEL_SIZE * 2, upperPhrase("optionsCredits"),
                         TextFieldStyle{.size = CREDITS_LABEL_SIZE}.withSpacing(Styles::ribbonButton.letterSpacing))
        ->centeredAt(label.x - label.pivotX + label.boxSize().x / 2, label.y - label.pivotY + label.boxSize().y / 2)
        ->touchable = false;
    addWindow(*m_window, WIDTH, HEIGHT);
    addPicture(*m_window, "window_topDesign", {MIDDLE, -42});
    m_window->add<TitleBanner>(TitleBanner::BLUE, upperPhrase("titleOptions"), shadowed(28), 4, Point{0.8, 0.8})
        ->setPosition(MIDDLE, 8);
    addPicture(*m_window, "window_bottomDesign", {MIDDLE, DIVIDER_Y})->setScale(0.8);
}

void OptionsMenu::addLabel(std::string_view phraseKey, double lineY, double width) {
    // A box 40 high that starts 20 above lineY is centred on the line: for 90 it runs from 70 to
    // 110.
    m_window->add<TextField>(width, 40, phrase(phraseKey), TextFieldStyle{.size = LABEL_SIZE})
        ->aligned(HAlign::LEFT)
        ->at(LABEL_X, lineY - 20);
}

// Rebuilds both halves, since they swap roles: the chosen one is a plain picture, the other a
// button that calls this again with the opposite value. With on true, the lit picture stands at
// 210 and the button at 292 switches to off.
void OptionsMenu::showTutorialChoice(bool on) {
    m_tutorialsOn = on;
    m_toggle.destroy();
    m_toggle = m_window->add<Sprite>();
    const AssetManager& store = Game::assetsMenu();
    addPicture(*m_toggle, on ? "ui_options_on_active" : "ui_options_off_active", {on ? ON_X : OFF_X, TUTORIALS_Y},
               store);
    const Texture other = store.getTexture(on ? "ui_options_off_inactive" : "ui_options_on_inactive");
    m_toggle->add<TextureButton>(other, [this, on] { showTutorialChoice(!on); })
        ->setPosition(on ? OFF_X : ON_X, TUTORIALS_Y);
}

Slider* OptionsMenu::addVolumeLine(std::string_view phraseKey, double lineY, double volume,
                                   std::function<void(double)> apply) {
    // The label ends 16 short of the bar: 112 - 28 - 16 leaves it 68.
    addLabel(phraseKey, lineY, BAR_X - LABEL_X - 16);
    auto* line = m_window->add<Sprite>();
    line->setPosition(BAR_X, lineY);
    const Point middle{BAR_FILL_LENGTH / 2, 0};
    line->add<RectShape>(middle, 220, 23, ShapeStyle{.fill = 0x170C24, .fillAlpha = 0.6}, 23)->blendMode =
        BlendMode::MULTIPLY;

    auto* fill = line->add<Sprite>();
    // Measured once, before any clipping, since showFill works from the full extent each time.
    const Rect full = addPicture(*fill, "ui_slider_fill", middle, Game::assetsMenu())->bounds();
    const auto showFill = [fill, full](double share) {
        // Cuts the picture rather than squeezing it: a share of 0.5 shows the left 107.5 of 215.
        fill->clipRect = Rect{full.x, full.y, BAR_FILL_LENGTH * share, full.height};
    };
    // The slider's callback is connected further down, so the opening volume is shown here
    // directly.
    showFill(volume);

    auto* slider = line->add<Slider>(Game::assetsMenu().getTexture("ui_slider_handle"),
                                     Slider::Track{.length = TRACK_LENGTH, .minimum = 0, .maximum = 1}, volume);
    slider->slideCallback.connect(this, [showFill, apply = std::move(apply)](double value) {
        apply(value);
        showFill(value);
    });
    return slider;
}

void OptionsMenu::awake() {
    SpriteComponent::awake();
    touchable = true;
    Game::soundManager().playSfx(QVRSoundManager::SFX_POPUP_IN);
    tween(defaultJuggler(), m_backdrop, 0.1).fadeTo(BACKDROP_ALPHA);
    m_window->setPosition((Constants::GameWidth() - WIDTH) / 2, ENTRY_Y);
    tween(defaultJuggler(), m_window, 0.2).yTo((Constants::GameHeight() - HEIGHT) / 2).ease(Ease::OUT);
}

void OptionsMenu::accept() {
    // Blocks a second press of okay while the window slides out.
    m_window->touchable = false;
    Game::soundManager().playSfx(QVRSoundManager::SFX_POPUP_OUT);
    TutorialManager::instance().setEnabled(m_tutorialsOn);
    Game::currentPlayer().musicVolume = m_music->value();
    Game::currentPlayer().sfxVolume = m_effects->value();

    tween(defaultJuggler(), m_backdrop, 0.2).fadeTo(0);
    // This slide outlasts the backdrop's fade, 0.3 against 0.2, so its end can destroy the menu.
    // It runs a full window height past the stage's lower edge, which also clears parts that stand
    // above the window's origin, such as the top design at -42.
    tween(defaultJuggler(), m_window, 0.3)
        .yTo(Constants::GameHeight() + m_window->height())
        .ease(Ease::IN)
        .onComplete([this] { destroy(); });
    // A change of screen empties the clock, and would leave the backdrop in the way for good.
    addAppListener(events::Game::STATE_CHANGED, [this] { destroy(); });
}
