/*
 * Runs the popup before a level: a backdrop, the power-up panel, an optional leaderboard strip and
 * an objectives list made on demand. The panel's callbacks lead its buttons to the methods here.
 * transitionIn stores the point that transitionOut later shrinks back to. Pressing play checks
 * lives, spends the chosen power-ups, and then either tells a listener or starts the level itself.
 */
#include "book/popup/chapter_popups.h"

#include "book/popup/objectives_popup.h"
#include "book/popup/powerup_select.h"
#include "engine/assets/asset_manager.h"
#include "events/chapter_popups.h"
#include "events/game.h"
#include "models/books.h"
#include "services/game.h"
#include "services/keyboard_manager.h"
#include "services/save/save_manager.h"
#include "social/leader_board.h"
#include "ui/popups/backdrop.h"
#include "ui/widgets/shape_images.h"

namespace {

// Above the middle of the stage, which leaves room for the leaderboard.
constexpr PerDevice<double> PANEL_LIFT{.phone = 0, .tablet = 80};
// 0.55 s, longer than the strip's 0.25 s and the backdrop's 0.2 s.
constexpr double PANEL_TIME = ChapterPopups::TWEEN_TIME + 0.3;
constexpr double FIRST_SCALE = 0.2;
constexpr double SWAP_TIME = 0.3;
constexpr double BACKDROP_ALPHA = 0.5;

// From just above the leaderboard's title to just below its cells.
constexpr double BAND_TOP = 37;
constexpr double BAND_HEIGHT = 156;
constexpr double BAND_BORDER = 2;

Point panelPosition() {
    return {Constants::CenterX(), Constants::CenterY() - *PANEL_LIFT};
}

} // namespace

ChapterPopups::ChapterPopups(const std::string& chapterClass, int level, bool showLeaderboard)
    : m_chapterId(shortClassName(chapterClass)), m_level(level) {
    m_backdrop = add<Backdrop>(BACKDROP_ALPHA);
    // Without the strip m_strip stays null, which is why both transitions test it.
    if (showLeaderboard && Constants::device() != Constants::STANDALONE)
        addLeaderboardStrip();

    m_panel = add<PowerupSelect>(m_chapterId, m_level);
    m_panel->setPosition(panelPosition());
    // The panel copies these callbacks into its buttons and cells when it awakes, so they must be
    // set before then. One assigned later would not reach them.
    m_panel->onPlay = [this] { play(); };
    m_panel->onViewObjectives = [this] { showObjectives(); };
    m_panel->onClose = [this] { close(); };
    m_panel->onPurchaseRequested = [this](const std::string& powerupId) {
        appBroadcast(events::Game::PURCHASE_POWERUP, powerupId, true);
    };
}

void ChapterPopups::addLeaderboardStrip() {
    m_strip = add<Sprite>();
    m_strip->y = Constants::GameHeight() - LEADERBOARD_HEIGHT;
    // Two borders wider than the stage and centred on it, so that the side borders fall outside
    // and only the top and bottom lines show.
    m_strip->add<RectShape>(
        Point{Constants::CenterX(), BAND_TOP + BAND_HEIGHT / 2}, Constants::GameWidth() + 2 * BAND_BORDER, BAND_HEIGHT,
        ShapeStyle{.fill = BLACK, .fillAlpha = 0.7, .borderThickness = BAND_BORDER, .border = 0x666666});
    m_strip->add<LeaderBoard>(books::levelId(m_chapterId, m_level))->x = Constants::CenterX();
}

void ChapterPopups::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this);
}

void ChapterPopups::transitionIn(Point from) {
    Juggler& clock = defaultJuggler();
    m_appearPoint = from;
    m_panel->setPosition(from);
    m_panel->setScale(FIRST_SCALE);
    tween(clock, m_panel, PANEL_TIME).xTo(panelPosition().x).scaleTo(1).ease(Ease::OUT);
    // The vertical move is a tween of its own, so that showObjectives can stop it while the panel
    // goes on growing and moving sideways.
    m_panelArrival = tween(clock, m_panel, PANEL_TIME).yTo(panelPosition().y).ease(Ease::OUT);
    if (m_strip) {
        // Starts with its top on the stage's lower edge, just out of sight.
        m_strip->y = Constants::GameHeight();
        tween(clock, m_strip, TWEEN_TIME).yTo(Constants::GameHeight() - LEADERBOARD_HEIGHT).ease(Ease::OUT);
    }
    m_backdrop->alpha = 0;
    tween(clock, m_backdrop, FADE_TWEEN_TIME).fadeTo(BACKDROP_ALPHA).ease(Ease::OUT);
}

void ChapterPopups::transitionOut() {
    Juggler& clock = defaultJuggler();
    tween(clock, m_panel, PANEL_TIME).moveTo(m_appearPoint).scaleTo(0).fadeTo(0).ease(Ease::OUT);
    if (m_strip)
        tween(clock, m_strip, TWEEN_TIME).yTo(Constants::GameHeight()).ease(Ease::IN);
    tween(clock, m_backdrop, FADE_TWEEN_TIME).fadeTo(0).ease(Ease::IN);
    // The strip's time decides the end: strip and backdrop have finished by then, while the
    // panel's longer shrink is cut off by the destruction.
    after(clock, TWEEN_TIME, [this] { destroy(); });
}

// The backdrop goes on catching touches, so that none reaches the screen beneath.
void ChapterPopups::ignoreInput() {
    for (DisplayObject* part : children())
        part->touchable = part == m_backdrop;
}

void ChapterPopups::showObjectives() {
    // It would outlast the slide, and bring the panel back.
    m_panelArrival.destroy();
    // Made at the first request and kept, since hiding only slides it away. The callback also
    // replaces the list's default of destroying itself, which would leave m_objectives pointing at
    // a dead object.
    if (!m_objectives) {
        m_objectives = add<ObjectivesPopup>(m_chapterId, m_level);
        m_objectives->onCloseCallback = [this] { hideObjectives(); };
        m_objectives->setPosition(panelPosition().x, -Constants::CenterY() - *PANEL_LIFT);
    }
    tween(defaultJuggler(), m_objectives, SWAP_TIME).yTo(panelPosition().y).ease(Ease::OUT);
    // The panel is moved below the stage, not removed, so the power-ups already selected are still
    // so when it returns.
    tween(defaultJuggler(), m_panel, SWAP_TIME).yTo(Constants::GameHeight() + Constants::CenterY()).ease(Ease::OUT);
}

void ChapterPopups::hideObjectives() {
    tween(defaultJuggler(), m_objectives, SWAP_TIME).yTo(-Constants::CenterY()).ease(Ease::OUT);
    tween(defaultJuggler(), m_panel, SWAP_TIME).yTo(panelPosition().y).ease(Ease::OUT);
}

void ChapterPopups::close() {
    if (onCloseCallback)
        onCloseCallback();
    else
        transitionOut();
}

void ChapterPopups::play() {
    SaveManager& saves = Game::saveManager();
    // Comes before anything is changed: with no life left the popup keeps its touches and the
    // stock is untouched.
    if (saves.life() <= 0) {
        appBroadcast(events::Game::OUT_OF_LIFE);
        return;
    }

    // A popup whose play was pressed takes no more touches: the pause screen's restart drops its own listener at
    // once, so a second press would take the stock again and start the level behind the quit screen.
    ignoreInput();
    // The panel lists only selected power-ups that are in stock at this moment, so a quantity of 1
    // becomes 0 below. The list is also what the level receives.
    const std::vector<std::string> powerups = m_panel->selectedPowerupIds();
    SavePowerups& stock = saves.saveProgress()->powerups;
    for (const std::string& id : powerups)
        stock.setPowerupQuantity(id, stock.getPowerupQuantity(id) - 1);

    // A registered owner gets the list and starts the level itself. The menu's assets are then not
    // purged here and the state is not changed.
    if (hasAppEvent(events::ChapterPopups::ON_PLAY)) {
        appBroadcast(events::ChapterPopups::ON_PLAY, powerups);
        return;
    }
    Game::assetsMenu().purge();
    // The chapter's id serves as the name of the state to enter.
    Game::setState(m_chapterId, {.level = m_level, .powerups = powerups});
}
