/*
 * Draws one power-up's socket and keeps its picture, badge and choice in step with the stock held
 * in the save. A tap toggles the choice while there is stock, and otherwise asks for a purchase.
 * Changes of stock or choice end in refresh(), which works out what is visible from m_count and
 * m_selected alone. The pop and the pulse both scale m_body, so they share the handle m_scaling,
 * and stopPulse() clears it before a new pop starts.
 */
#include "book/popup/powerup_select_cell.h"

#include "events/game.h"
#include "events/powerup_select.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/powerup_animation.h"

namespace {

constexpr Point BADGE_AT{50, 44};
constexpr double NAME_Y = 86;
constexpr double RECOMMENDATION_Y = -76;
constexpr Color GOLD = 0xFFD966;

constexpr double FIRST_PULSE_DELAY = 2;
constexpr double PULSE_SCALE = 0.98;
constexpr double SELECTED_SCALE = 1.05;
constexpr double POP_TIME = 0.6;

int stockOf(const std::string& powerupId) {
    return Game::saveManager().saveProgress()->powerups.getPowerupQuantity(powerupId);
}

} // namespace

// Members are initialised in the order the header declares them, so m_count can look up
// m_powerupId, which has to stay declared before it. The parameter has been moved from by then.
PowerupSelectCell::PowerupSelectCell(std::string powerupId,
                                     std::function<void(const std::string&)> onRequestPurchaseCallback,
                                     bool recommended)
    : m_powerupId(std::move(powerupId)), m_onRequestPurchaseCallback(std::move(onRequestPurchaseCallback)),
      m_count(stockOf(m_powerupId)), m_body(add<Sprite>()) {
    m_socket = addPicture(*m_body, "ui_powerup_socket_blank");
    m_picture = m_body->add<PowerupAnimation>(m_powerupId);

    const TextFieldStyle digits = Styles::whiteBlack.withSize(30).withSpacing(0).withColor(GOLD);
    // The cross and the number share one parent, so refresh() shows or hides them together.
    m_stock = m_body->add<Sprite>();
    m_stock->setPosition(BADGE_AT);
    m_stock->add<TextField>(20, 24, "X", digits.withSize(17))->centeredAt(-14, 5);
    m_countText = m_stock->add<TextField>(50, 40, "", digits)->aligned(HAlign::LEFT)->at(-6, -20);
    m_addSign = addPicture(*m_body, "select_powerupAdd", BADGE_AT);
    m_checkMark = addPicture(*m_body, "powerup_checkmark", BADGE_AT);

    m_body->add<TextField>(150, 25, upperPhrase(m_powerupId + "Title"), Styles::pt20WhiteBlack.withSize(15))
        ->centeredAt(0, NAME_Y);
    if (recommended)
        addRecommendation();
    // The stock, the plus sign and the check mark all stand at BADGE_AT; until this call has run,
    // they would be drawn on top of each other.
    refresh();
}

void PowerupSelectCell::addRecommendation() {
    addPicture(*m_body, "select_powerup_recommended_notext", {0, RECOMMENDATION_Y});
    auto* caption = m_body->add<CurvedText>(upperPhrase("Recommended"), TextFieldStyle{.size = 16}, 220, -15, 15);
    caption->centerPivot();
    caption->y = RECOMMENDATION_Y - 5;
}

void PowerupSelectCell::awake() {
    IToolTip::awake();
    touchable = true;
    setToolTipText(phrase(m_powerupId + "Description"));
    touched.connect(this, [this](const Touch& touch) {
        if (touch.ended())
            onTap();
    });
    addAppListener(events::PowerupSelectCell::UPDATE_DATA, &PowerupSelectCell::readStock);
    if (m_count > 0)
        delayCall(&PowerupSelectCell::pulse, FIRST_PULSE_DELAY);
}

void PowerupSelectCell::onTap() {
    if (m_count > 0)
        triggerSelect();
    else if (m_onRequestPurchaseCallback)
        m_onRequestPurchaseCallback(m_powerupId);
    else
        appBroadcast(events::Game::PURCHASE_POWERUP, m_powerupId, true);
}

// Stock is not checked here: onTap() does that first, and any other caller has to do the same.
void PowerupSelectCell::triggerSelect() {
    stopPulse();
    m_selected = !m_selected;
    refresh();

    Tween& pop = tween(defaultJuggler(), m_body, POP_TIME).ease(Ease::OUT_ELASTIC);
    m_scaling = pop;
    if (m_selected) {
        // The pulse may have been stopped part-way, so the body is put back to full size for the
        // pop to start from. On the way back no reset is needed: the tween itself ends at 1, where
        // the pulse takes over.
        m_body->setScale(1);
        pop.scaleTo(SELECTED_SCALE);
    } else {
        pop.scaleTo(1).onComplete([this] { pulse(); });
    }
    Game::soundManager().playSfx(m_selected ? QVRSoundManager::SFX_POWERUP_ACTIVATED
                                            : QVRSoundManager::SFX_POWERUP_DEACTIVATED);
}

// What has just been bought is wanted for this level.
void PowerupSelectCell::readStock() {
    // The exchange stores the new stock and returns the old one. Going from 0 to 3, it compares 0
    // with 3 and carries on, and the cell becomes selected; an update that leaves this power-up's
    // stock alone changes nothing, so the player's choice stands.
    if (std::exchange(m_count, stockOf(m_powerupId)) == stockOf(m_powerupId))
        return;
    if (m_count > 0) {
        stopPulse();
        m_selected = true;
    }
    refresh();
}

// Exactly one of the three badges shows: the check mark when selected, else the number when there
// is stock, else the plus sign. With a count of 0 and no selection, that is the plus sign over a
// half-transparent picture.
void PowerupSelectCell::refresh() {
    m_socket->setTexture(Game::assets().getTexture(m_selected ? "ui_powerup_socket_full" : "ui_powerup_socket_blank"));
    m_picture->alpha = m_count > 0 ? 1 : 0.5;
    m_countText->setText(std::to_string(m_count));
    m_checkMark->visible = m_selected;
    m_stock->visible = !m_selected && m_count > 0;
    m_addSign->visible = !m_selected && m_count <= 0;
}

void PowerupSelectCell::pulse() {
    m_scaling =
        tween(defaultJuggler(), m_body, 1).scaleTo(PULSE_SCALE).ease(Ease::IN_OUT).repeat(Tween::ENDLESS).reverse();
}

// Both halves are needed: a tap during the first two seconds finds no pulse running yet, and the
// pending call would otherwise start one on a selected cell.
void PowerupSelectCell::stopPulse() {
    killDelayCall(&PowerupSelectCell::pulse);
    m_scaling.destroy();
}
