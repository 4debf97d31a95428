/*
 * Builds a popup for one reward: awake() darkens the stage, starts the fireworks, fills a panel
 * according to the reward's kind and slides it in from above. The show methods put pictures, texts
 * and buttons on m_panel, so buildPanel() has to run before them, and what is added later lies
 * over what was added earlier. The buttons lead out, through close(), which broadcasts
 * CHECK_REWARD and destroys the popup, or, for a chapter, through goOnToChapter().
 */
#include "summary/win/summary_big_reward.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "events/summary.h"
#include "services/game.h"
#include "summary/way_back.h"
#include "summary/win/rewards.h"
#include "summary/win/summary.h"
#include "summary/win/tally.h"
#include "ui/popups/backdrop.h"
#include "ui/stage/scenery.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/ribbon_button.h"

namespace {

constexpr double ENTRY_TIME = 0.5;
constexpr double COIN_SHOWER_TIME = 1.5 * Summary::TIME_COUNT_COIN;
constexpr double COINS_A_SECOND = 50;

// From the middle of the panel. The ribbon's picture is centred on its middle, which its drooping ends set well
// below the band.
constexpr double BANNER_Y = -240;
// 34 above the banner's centre, which puts the word on the band.
constexpr double TITLE_Y = -274;
constexpr double PICTURE_Y = -184;
constexpr double CAPTION_Y = -116;
constexpr double TEXT_WIDTH = 420;
constexpr double BUTTON_Y = 202;
// Higher, so that the ribbon hanging below it ends above the summary's own Okay at the bottom of a tablet's stage.
constexpr double VISIT_Y = 190;
// Of the ribbon's top, which lies behind the button's lower edge.
constexpr double RIBBON_DROP = 20;
constexpr int BUTTON_HEIGHT = 60;

TextFieldStyle plainStyle(double size) {
    return {.size = size, .nativeFilters = {DropShadowFilter{.distance = 2, .angle = 90, .blurX = 2, .blurY = 2}}};
}

} // namespace

void SummaryBigReward::awake() {
    SpriteComponent::awake();
    touchable = true;
    // Added first, so that it lies under the fireworks and the panel. It darkens during the same
    // half second in which the panel arrives.
    tween(defaultJuggler(), add<Backdrop>(0), ENTRY_TIME).fadeTo(0.8);
    add<SummaryFireworks>();
    buildPanel();
    switch (rewards::kindOf(m_reward)) {
    case rewards::Kind::CHAPTER:
        showChapter();
        break;
    case rewards::Kind::COINS:
        showCoins();
        break;
    case rewards::Kind::POWERUP:
        showPowerup();
        break;
    }

    // Starts one whole stage height above its resting place. With a GameHeight of 640 and a
    // CenterY of 320 it would slide from -320 to 320.
    m_panel->setPosition(Constants::CenterX(), Constants::CenterY() - Constants::GameHeight());
    tween(defaultJuggler(), m_panel, ENTRY_TIME).yTo(Constants::CenterY()).ease(Ease::OUT);
    scenery::playSfx(QVRSoundManager::SFX_POPUP_IN);
}

void SummaryBigReward::buildPanel() {
    m_panel = add<Sprite>();
    addPicture("reward_background", 0);
    auto* banner = m_panel->add<Image>(Game::assets().getTexture("ui_red_banner_1"));
    banner->centerPivot();
    banner->y = BANNER_Y;
    auto* title = m_panel->add<CurvedText>(upperPhrase("reward"), plainStyle(32), 1200, -6, 6);
    title->centerPivot();
    title->y = TITLE_Y;
}

// The reward's name is part of the asset and text keys: a reward "x" needs the pictures
// "x_chapterUnlock" and "bg_xsm" and the text "xTitle".
void SummaryBigReward::showChapter() {
    constexpr double FRAME_Y = 6;
    addHeading(m_reward + "_chapterUnlock", "aNewChapter");
    DisplayObject* scene = addPicture("bg_" + m_reward + "sm", FRAME_Y);
    scene->scaleX = 1.3;
    scene->scaleY = 1.2;
    addPicture("reward_frame", FRAME_Y);
    addText(phrase(m_reward + "Title"), 20, 130, 60);

    // Added before the button, so that the button covers its top, which lies at 190 + 20 = 210.
    m_panel->add<RibbonButton>(upperPhrase("returnToGame"), [this] { close(); })->y = VISIT_Y + RIBBON_DROP;
    const auto visit = [this] {
        // With a name that findChapter() does not know, the tap does nothing and the popup stays
        // open.
        if (const books::Chapter chapter = books::findChapter(m_reward))
            goOnToChapter(chapter);
    };
    // No "toopTip_SummaryVisitNow": a tooltip is for a pointer, which none of the game's devices has.
    m_panel->add<BaseButton>(phrase("visitNow"), visit, 300, BUTTON_HEIGHT)->y = VISIT_Y;
}

void SummaryBigReward::showCoins() {
    addPicture("coins_summary", PICTURE_Y + 10);
    addText(upperPhrase("coins_withArgs", rewards::amountOf(m_reward)), 40, -100, 60);
    addPicture("coin_reward_frame", 46);
    addOkay();

    const AssetManager& store = Level::assets();
    // A child of the popup, not of m_panel: the shower stays in the middle of the stage while the
    // panel is still sliding, and falls in front of it.
    auto* coins =
        add<ParticleEmitter>(store.getParticleConfig("particle_fx_coinTally"), store.getTexture("coins_summary"));
    coins->setPosition(Constants::center());
    coins->emissionRate = COINS_A_SECOND;
    coins->burst(COIN_SHOWER_TIME);
}

// Here the prefix comes before the reward's name, the other way round from a chapter: "x" needs
// "powerUpUnlocked_x" and "powerUpUnlocked_xScreen".
void SummaryBigReward::showPowerup() {
    constexpr double FRAME_Y = 72;
    addHeading("powerUpUnlocked_" + m_reward, "aNewPowerup");
    addText(phrase(m_reward + "Title"), 24, -82, 34);
    addText(phrase(m_reward + "Description"), 15, -44, 44);
    addPicture("powerUpUnlocked_" + m_reward + "Screen", FRAME_Y);
    addPicture("full_frame", FRAME_Y);
    addOkay();
}

void SummaryBigReward::addHeading(const std::string& picture, std::string_view captionKey) {
    addPicture(picture, PICTURE_Y);
    m_panel->add<TextField>(TEXT_WIDTH, 44, upperPhrase(captionKey), Styles::powerupReward)->centeredAt(0, CAPTION_Y);
}

void SummaryBigReward::addOkay() {
    const auto okay = [this] { close(); };
    m_panel->add<BaseButton>(phrase("okay"), okay, 200, BUTTON_HEIGHT)->y = BUTTON_Y;
}

void SummaryBigReward::close() {
    // Sent before destroy(), so that the popup still exists while the listeners run.
    appBroadcast(events::Summary::CHECK_REWARD);
    destroy();
}

// Sets only y, so x stays on the panel's middle line. The picture is returned for callers that
// stretch it, as showChapter() does.
DisplayObject* SummaryBigReward::addPicture(const std::string& name, double centerY) {
    Image* picture = m_panel->addChild(scenery::image(*this, name));
    picture->y = centerY;
    return picture;
}

void SummaryBigReward::addText(const std::string& text, double size, double centerY, double height) {
    m_panel->add<TextField>(TEXT_WIDTH, height, text, plainStyle(size))->centeredAt(0, centerY);
}
