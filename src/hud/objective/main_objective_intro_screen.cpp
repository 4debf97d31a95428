#include "hud/objective/main_objective_intro_screen.h"

#include "core/animation/tween_stack.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/textures/render_texture.h"
#include "engine/textures/shapes.h"
#include "hud/bottom/bottom_hud_bar.h"
#include "services/game.h"
#include "services/level.h"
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
constexpr double PLATE_MARGIN = 24;
constexpr ShapeStyle PLATE{.fill = 0x33204A, .borderThickness = 3, .border = 0xF5BE4A};

// Positions are from the middle of the stage.
constexpr double BANNER_Y = -65;
constexpr Point BAR_SHOWN{0, 50};

struct BarLayout {
    double scale;
    Point home;
    double titleWidth;
};
constexpr PerDevice<BarLayout> LAYOUT{.phone = {0.82, {16, 455}, 550}, .tablet = {1, {6, 352}, 800}};

// The banner that pops up with a glare and slowly shrinks.
class MainObjectiveAnimation : public SpriteComponent {
    void awake() override {
        SpriteComponent::awake();
        auto* glare = add<Image>(Game::assets().getTexture("round_complete0002"));
        glare->centerPivot();
        glare->alpha = 0;
        add<Image>(drawBanner())->centerPivot();

        setScale(0.34);
        auto* steps = make<TweenStack>(Level::juggler());
        steps->append(this, 0.25).scaleTo(1.05).ease(Ease::OUT);
        steps->append(this, 0.25).scaleTo(1).onProgress([this, glare](double progress) {
            glare->alpha = 1 - progress;
            glare->setScale(GLARE_SCALE / scaleX);
        });
        steps->append(this, HOLD_TIME).scaleTo(0.93);
        steps->append(this, 0.25).scaleTo(0.31).ease(Ease::OUT);
        steps->animate();
    }

    // One picture in place of a ribbon, a title and every letter of a caption.
    Texture drawBanner() {
        const double middle = LAYOUT->titleWidth / 2 + PLATE_MARGIN + 10;
        auto* group = make<Sprite>();
        auto* ribbon = group->add<Image>(Game::assets().getTexture("ui_blue_banner_1"));
        ribbon->x = middle - ribbon->width() / 2;
        auto* caption =
            group->add<CurvedText>(upperPhrase("objectivesCompleteThis"), Styles::yellowOrangeBanner, 1400, -8, 8);
        caption->centerPivot();
        caption->setPosition(middle, 38);
        auto* title =
            group->add<TextField>(LAYOUT->titleWidth, 70, upperPhrase("mainObjective"), Styles::smallBlueGreen)
                ->centeredAt(middle, 120);

        // The gems would show through the letters.
        auto* plate = make<Image>(roundedRectTexture(title->textBounds().width + 2 * PLATE_MARGIN, 76, 24, PLATE));
        plate->centerPivot();
        plate->setPosition(title->position());
        group->addChildAt(plate, 0);

        RenderTexture banner(2 * middle, group->bounds().bottom());
        banner.draw(*group);
        group->destroy();
        return banner.texture();
    }
};

} // namespace

void MainObjectiveIntroScreen::awake() {
    SpriteComponent::awake();
    setPosition(Constants::center());
    if (!Constants::isPhone()) {
        m_curtains = add<Curtains>();
        m_curtains->setPosition(Constants::center() * -1);
        m_curtains->show();
    }
    after(Level::juggler(), BANNER_DELAY, [this] {
        playBanner();
        playObjectiveText();
    });
}

void MainObjectiveIntroScreen::playBanner() {
    m_banner = add<MainObjectiveAnimation>();
    m_banner->y = BANNER_Y;
    if (m_curtains)
        after(Level::juggler(), CURTAINS_STAY, [this] { m_curtains->hide(); });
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
    auto* go = add<GoAnimation>();
    go->setPosition(0, 0);
    go->completed.connect(this, [this] { completed.emit(); });
}
