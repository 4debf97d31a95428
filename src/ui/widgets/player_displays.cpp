/*
 * Shows the player's coins, lives and level from the save manager. The coin and life displays
 * build their fields in awake, fill them once, and then follow app events. The level display
 * builds everything in its constructor, and its awake only animates the parts. Tool tips are set
 * just where the pointer can hover.
 */
#include "ui/widgets/player_displays.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/number_format.h"
#include "engine/text/text_field.h"
#include "events/display_coins.h"
#include "events/display_life.h"
#include "events/facebook_manager_event.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double COINS_BACKGROUND_X = -160;
constexpr Rect COINS_BOX{50, 5, 150, 26};
constexpr Rect COUNTDOWN_BOX{0, 70, 110, 25};
constexpr Rect LIVES_BOX{30, 22, 50, 35};
// The level's title hangs just below the level's own line, and the stars below both. The level's line stands at the
// top of its box: our face's capitals are tall, and centred there they would reach down onto the title.
Rect levelBox() {
    // The title's box starts at the font size, so the lowest 8 units of this box overlap it.
    return {0, 0, 200, Styles::portraitName.size + 8};
}
Rect titleBox() {
    return {0, Styles::portraitName.size, 200, Styles::portraitRank.size + 10};
}
constexpr double STARS_BELOW = 22;
constexpr double STAR_GAP = 2;

constexpr double GROW_TIME = 0.8;
constexpr double FIRST_GROW_DELAY = 0.8;
constexpr double GROW_STAGGER = 0.2;

TextField* addField(Sprite& parent, const Rect& box, const TextFieldStyle& style) {
    return parent.add<TextField>(box.width, box.height, "", style)->at(box.x, box.y);
}

} // namespace

void DisplayCoins::awake() {
    IToolTip::awake();
    if (m_showBackground)
        add<Image>(Game::assetsMenu().getTexture("bs_background_coins_display"))->x = COINS_BACKGROUND_X;
    m_coins = addField(*this, COINS_BOX, Styles::topHudTimer.withSize(22).withFilters({}));
    m_coins->touchable = false;
    addAppListener(events::DisplayCoins::UPDATE_COINS, &DisplayCoins::refresh);
    // Comes after the field is made, since refresh writes into it.
    refresh();
}

void DisplayCoins::refresh() {
    const int coins = Game::saveManager().coins();
    m_coins->setText(formatThousands(coins));
    // Exactly one coin takes the singular phrase, so 0 takes the plural. The tool tip gets the
    // number as already formatted for the field.
    if (canHover())
        setToolTipText(phrase(coins == 1 ? "toolTip_coinDisplay" : "toolTip_coinsDisplay", m_coins->text()));
}

void DisplayLife::awake() {
    IToolTip::awake();
    add<Image>(Game::assetsMenu().getTexture("bs_background_life_display"));
    // The face, colour and filters of that style, without its spacings.
    m_countdown =
        addField(*this, COUNTDOWN_BOX, Styles::ribbonButton.withSize(Styles::ribbonButton.size + 2).withSpacing(0, 0));
    // A hidden field still exists and is still written to, so the listeners need no check of these
    // flags.
    m_countdown->visible = m_showTime;
    m_lives = addField(*this, LIVES_BOX, Styles::topHudTimer.withSize(24));
    m_lives->visible = m_showLife;
    m_countdown->touchable = m_lives->touchable = false;
    addAppListener(events::DisplayLife::UPDATE_LIFE, &DisplayLife::showLives);
    addAppListener(events::DisplayLife::UPDATE_TIME, &DisplayLife::showTime);
    // The lives show at once, but the countdown stays blank until the first UPDATE_TIME.
    showLives(std::to_string(Game::saveManager().life()));
}

void DisplayLife::showLives(const std::string& lives) {
    m_lives->setText(lives);
    if (canHover())
        setToolTipText(phrase(lives == "1" ? "toolTip_lifeDisplay" : "toolTip_livesDisplay", lives));
}

void DisplayLife::showTime(int seconds) {
    // A negative time means that the lives are full; 0 is still shown as a time.
    m_countdown->setText(seconds < 0 ? upperPhrase("full") : formatMinutesAndSeconds(seconds));
}

DisplayLevel::DisplayLevel()
    : m_level(addField(*this, levelBox(), Styles::portraitName)->aligned(HAlign::LEFT, VAlign::TOP)),
      m_title(addField(*this, titleBox(), Styles::portraitRank)->aligned(HAlign::LEFT, VAlign::TOP)),
      m_stars(add<Sprite>()) {
    Game::saveManager().calculateLevel();
    showLevel();

    const PlayerRank rank = Game::saveManager().getLevelStars();
    for (int i = 0; i < rank.needed; ++i) {
        // With 5 needed and 2 gained, the first two stars are filled and three are blank. Stars 20
        // wide stand at 0, 22 and 44, and so on.
        auto* star =
            m_stars->add<Image>(Game::assets().getTexture(i < rank.gained ? "ui_star_filled" : "ui_star_blank"));
        star->x = (star->width() + STAR_GAP) * i;
    }
    // The height comes from the stars, so this follows the loop. With this pivot, y places the
    // middle of the row.
    m_stars->pivotY = static_cast<int>(m_stars->height()) / 2;
    m_stars->y = STARS_BELOW + titleBox().height;
    addAppListener(events::FacebookManagerEvent::FACEBOOK_CONNECTED, &DisplayLevel::showLevel);
}

void DisplayLevel::awake() {
    SpriteComponent::awake();
    double delay = FIRST_GROW_DELAY;
    for (DisplayObject* part : children()) {
        // The parts start at nothing and grow in the order they were added: level after 0.8
        // seconds, title after 1.0, and the stars, as one part, after 1.2.
        part->setScale(0);
        tween(defaultJuggler(), part, GROW_TIME).scaleTo(1).ease(Ease::OUT_BACK).delay(delay);
        delay += GROW_STAGGER;
    }
}

void DisplayLevel::showLevel() {
    const int level = Game::saveManager().getPlayerLevel();
    m_level->setText(phrase("titleLevel", level));
    // The level is part of the phrase's key: level 3 looks up "levelTitle3".
    m_title->setText(phrase("levelTitle" + std::to_string(level)));
}
