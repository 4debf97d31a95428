/*
 * Draws a power-up's button with its stock, and on a press either starts the power-up or opens the
 * purchase. The quantity is read from the saved progress each time instead of being kept here, so
 * UPDATE_POWERUPS only has to redraw the text. A press first passes canUsePowerups, which depends
 * on answers from the chapter and the level's counter.
 */
#include "hud/top/powerup_button.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/hud.h"
#include "events/interface_events.h"
#include "hud/highlight.h"
#include "models/powerups.h"
#include "powerups/in_game_powerups.h"
#include "services/game.h"
#include "services/level.h"
#include "services/save/save_manager.h"
#include "ui/text/styles.h"
#include "ui/widgets/texture_button.h"

namespace {

constexpr double STOCK_OFFSET = -12;
constexpr double HIGHLIGHT_SCALE = 0.4;

SavePowerups& stock() {
    return Game::saveManager().saveProgress()->powerups;
}

// Once the moves or the time are out the level is ending, and a power-up started then would be spent for nothing.
bool canUsePowerups() {
    // All four must hold. If no counter answers, the amount left is taken as 0 and the press does
    // nothing.
    return !appBroadcast(events::ChapterState::ROUND_COMPLETE) &&
           !appBroadcast(events::ChapterState::IS_GAME_FINISHED) &&
           !appBroadcast(events::InterfaceEvents::POWERUP_INGAME_ACTIVE) &&
           appBroadcast(events::BaseCounter::GET_REMAING_TIME_OR_MOVES).valueOr(0) > 0;
}

} // namespace

PowerupButton::PowerupButton(std::string powerupId, std::string_view icon, Point position)
    : m_powerupId(std::move(powerupId)) {
    setPosition(position);
    const Texture face = Level::assets().getTexture("powerupsLive_button");
    auto* button = add<TextureButton>(face, [this] { press(); });
    auto* picture = button->add<Image>(Level::assets().getTexture(icon));
    picture->centerPivot();
    picture->setPosition(button->image().bounds().center());

    // The ring lies on the button, beneath the stock that it crosses.
    m_highlight = add<Highlight>("EventHighlight", Point{}, HIGHLIGHT_SCALE, true);
    m_stockText = add<TextField>(face.width(), face.height(), "", Styles::whiteBlack14)->at(STOCK_OFFSET, STOCK_OFFSET);
    m_stockText->touchable = false;
}

void PowerupButton::awake() {
    SpriteComponent::awake();
    touchable = true;
    showStock();
    addAppListener(events::Hud::UPDATE_POWERUPS, &PowerupButton::showStock);
}

void PowerupButton::showStock() {
    const int quantity = stock().getPowerupQuantity(m_powerupId);
    // The plus sign stands for an empty stock, when a press leads to the purchase.
    m_stockText->setText(quantity > 0 ? std::to_string(quantity) : "+");
}

void PowerupButton::press() {
    if (!canUsePowerups())
        return;
    if (stock().getPowerupQuantity(m_powerupId) > 0) {
        start();
        return;
    }
    // The clock stops before the purchase is requested, so the player loses no time to it. The
    // callback starts it again, and does so only while this button is alive.
    appBroadcast(events::HourGlass::STOP_CLOCK);
    appBroadcast(events::Game::PURCHASE_POWERUP, m_powerupId, true,
                 whileAlive(*this, [] { appBroadcast(events::HourGlass::RESUME_CLOCK); }));
}

void PowerupButton::start() {
    // The unit is spent before the power-up exists. press has checked that there is at least one,
    // so the stock cannot drop below 0: from 1 it goes to 0 and the text turns to a plus sign.
    stock().setPowerupQuantity(m_powerupId, stock().getPowerupQuantity(m_powerupId) - 1);
    showStock();
    InGamePowerup* powerup = nullptr;
    // Every id other than POWERUP_IG_A starts the second kind, so a third power-up needs its own
    // branch here.
    if (m_powerupId == Powerups::POWERUP_IG_A)
        powerup = make<InGamePowerupA>();
    else
        powerup = make<InGamePowerupB>();
    // It lies above every screen, but ends with the level.
    appBroadcast(events::Game::PUSH_CHILD, keep(powerup));
}
