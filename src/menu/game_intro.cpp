#include "menu/game_intro.h"

#include "core/animation/tween_stack.h"
#include "engine/text/text_field.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/content/loading_manager.h"
#include "services/language_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"

namespace {

constexpr double FADE_OUT_TIME = 0.2;
// Below the middle of the stage, where the splash's logo leaves room for it.
constexpr double WORD_DROP = 60;

// The dictionaries are among what is being loaded.
const char* loadingWord() {
    constexpr std::pair<const char*, const char*> WORDS[] = {
        {"pt", "CARREGANDO"}, {"de", "LADE"}, {"it", "CARICAMENTO"}, {"es", "CARGANDO"}, {"fr", "CHARGEMENT"}};
    const std::string locale = LanguageManager::localeFor(platform::current().device().languages);
    for (const auto& [code, word] : WORDS)
        if (locale == code)
            return word;
    return "LOADING";
}

} // namespace

GameIntro::GameIntro() : m_assets(make<AssetManager>()) {
    // Unseen, so that the loading bar beneath shows, but it takes the touches.
    add<Backdrop>(0);
    LoadingManager::setLoadingPath(*m_assets);
    m_assets->loadQueue(this, [this](double ratio) {
        if (ratio >= 1 && !m_hiding)
            playLogos();
    });
}

void GameIntro::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void GameIntro::playLogos() {
    auto* steps = make<TweenStack>();
    for (const char* name : {"marrowfen_logo", "vantry_logo"}) {
        Image* logo = addPicture(*this, name, Constants::center(), *m_assets);
        logo->alpha = 0;
        steps->append(logo, APPEAR_TIME).fadeTo(1);
        steps->append(logo, HIDE_TIME).fadeTo(0).ease(Ease::IN).delay(LOGO_TIME);
    }
    steps->onComplete = [this] { showGameLogo(); };
    steps->animate();
}

void GameIntro::showGameLogo() {
    const TextFieldStyle style{.fontName = Styles::whiteBlack.fontName, .size = 15, .color = Styles::whiteBlack.color};
    auto* word = add<TextField>(Constants::GameWidth(), 25, loadingWord(), style);
    word->y = Constants::CenterY() + WORD_DROP;
    word->alpha = 0;
    tween(defaultJuggler(), word, APPEAR_TIME).fadeTo(1);
    // It stands still, a plain picture (no `LogoIntro`): a logo that bobs and throws story sprites (`FlyingIntroItem`,
    // drawn from `TEXTURES`) for the pointer to kick is for a browser page.
    addPicture(*this, "game_logo", Constants::center(), *m_assets);
}

void GameIntro::hide() {
    m_hiding = true;
    tween(defaultJuggler(), this, FADE_OUT_TIME).fadeTo(0).onComplete([this] { destroy(); });
}
