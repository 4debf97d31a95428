#include "hud/objective/main_objective_intro_screen.h"

#include "core/animation/tween_stack.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/textures/render_texture.h"
#include "hud/bottom/bottom_hud_bar.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/stage/curtains.h"
#include "ui/stage/go_animation.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double BANNER_DELAY = 0.5;
constexpr double CURTAINS_STAY = 3.6;
constexpr double HOLD_TIME = 3.5;
constexpr double GLARE_SCALE = 7;
constexpr Point TITLE_BOX{800, 100};
// Each side of the title's box, in the banner's picture.
constexpr double BANNER_MARGIN = 10;

// Positions are from the middle of the stage.
constexpr double BANNER_Y = -65;
constexpr Point BAR_SHOWN{0, 50};

struct BarLayout {
    double scale;
    Point home;
};
constexpr PerDevice<BarLayout> LAYOUT{.phone = {0.85, {16, 455}}, .tablet = {1, {6, 352}}};

} // namespace

// The banner that pops up with a glare and slowly shrinks.
class MainObjectiveAnimation : public SpriteComponent {
public:
    void play() {
        setScale(0.34);
        auto* steps = make<TweenStack>(Level::juggler());
        steps->append(this, 0.25).scaleTo(1.05).ease(Ease::OUT);
        steps->append(this, 0.25).scaleTo(1).onProgress([this](double progress) {
            m_glare->alpha = 1 - progress;
            m_glare->setScale(GLARE_SCALE / scaleX);
        });
        steps->append(this, HOLD_TIME).scaleTo(0.93);
        steps->append(this, 0.25).scaleTo(0.31).ease(Ease::OUT);
        steps->animate();
    }

private:
    void awake() override {
        SpriteComponent::awake();
        m_glare = add<Image>(Game::assets().getTexture("round_complete0002"));
        m_glare->setPosition(-Constants::GameWidth(), -Constants::GameHeight() / 2);
        m_glare->setScale(GLARE_SCALE);
        m_glare->alpha = 0;
        add<Image>(drawBanner())->centerPivot();
    }

    // One picture in place of a ribbon, a title and every letter of a caption.
    Texture drawBanner() {
        const double middle = TITLE_BOX.x / 2 + BANNER_MARGIN;
        auto* group = make<Sprite>();
        auto* ribbon = group->add<Image>(Game::assets().getTexture("ui_blue_banner_1"));
        ribbon->x = middle - ribbon->width() / 2;
        auto* caption =
            group->add<CurvedText>(upperPhrase("objectivesCompleteThis"), Styles::yellowOrangeBanner, 1400, -8, 8);
        caption->centerPivot();
        caption->setPosition(middle, 38);
        group->add<TextField>(TITLE_BOX.x, TITLE_BOX.y, upperPhrase("mainObjective"), Styles::smallBlueGreen)
            ->centeredAt(middle, 115);

        RenderTexture banner(2 * middle, group->bounds().bottom());
        banner.draw(*group);
        group->destroy();
        return banner.texture();
    }

    Image* m_glare = nullptr;
};

void MainObjectiveIntroScreen::awake() {
    SpriteComponent::awake();
    setPosition(Constants::center());
    // Added only when it plays, above the curtains.
    m_banner = make<MainObjectiveAnimation>();
    m_banner->y = BANNER_Y;
    if (!Constants::isPhone()) {
        m_curtains = add<Curtains>();
        m_curtains->setPosition(Constants::center() * -1);
    }
}

void MainObjectiveIntroScreen::showScreen() {
    if (m_curtains)
        m_curtains->show();
    // These waits go on during a pause, and what they start then waits for the level's clock.
    after(defaultJuggler(), BANNER_DELAY, [this] {
        playBanner();
        playObjectiveText();
    });
}

void MainObjectiveIntroScreen::playBanner() {
    addChild(m_banner);
    m_banner->play();
    if (m_curtains)
        after(defaultJuggler(), CURTAINS_STAY, [this] { m_curtains->hide(); });
}

void MainObjectiveIntroScreen::playObjectiveText() {
    addChild(m_bar);
    m_bar->setScale(0.46);

    const double scale = LAYOUT->scale;
    const Point homeScale = BottomHudBar::mainObjectiveScale();
    auto* steps = make<TweenStack>(Level::juggler());
    steps->append(m_bar, 0.25).scaleTo(scale + 0.05).moveTo(BAR_SHOWN).ease(Ease::OUT);
    steps->append(m_bar, 0.15).scaleTo(scale);
    steps->append(m_bar, HOLD_TIME).scaleTo(scale - 0.05);
    steps->append(m_bar, 0.2).scaleTo(homeScale.x, homeScale.y).moveTo(LAYOUT->home).ease(Ease::OUT);
    steps->onComplete = [this] { objectiveDisplayComplete(); };
    steps->animate();
}

void MainObjectiveIntroScreen::objectiveDisplayComplete() {
    m_banner.destroy();
    // The go text starts the cue too, so that it is heard twice at once.
    Game::soundManager().playSfx(QVRSoundManager::SFX_GO);
    auto* go = add<GoAnimation>();
    go->setPosition(0, 0);
    go->completed.connect(this, [this] { completed.emit(); });
}
