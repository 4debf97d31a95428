/*
 * Builds a column of cheat buttons that slides in from the left, and wires them to the running
 * game. They reach the board, counters and chapter through broadcasts, and the saved progress
 * through withProgress(), which looks the save manager up at the press. The DEBUG button calls
 * toggle(), which flips the statistics and moves the column to match, while the D key hides or
 * shows the panel as a whole.
 */
#include "app/debug/debug_container.h"

#include "app/debug/frame_statistics.h"
#include "app/debug/unlocks.h"
#include "board/gem.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/gem_manager.h"
#include "events/objective_bar.h"
#include "events/score_bar.h"
#include "models/powerups.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "social/share/share_popups.h"
#include "summary/win/rewards.h"
#include "summary/win/summary_big_reward.h"
#include "ui/widgets/button.h"
#include "ui/widgets/shape_images.h"

namespace {

// Buttons stand at x 100 inside the column, so with the column at -250 they stand at -150, left of
// the screen's edge.
constexpr double HIDDEN_X = -250;
constexpr double SLIDE_TIME = 0.5;
constexpr Point FIRST_ACTION{100, 100};
// Must exceed the button height of 25, or neighbours overlap; 30 leaves a gap of 5.
constexpr double ACTION_STEP = 30;
constexpr double ACTION_WIDTH = 200;
constexpr double TOGGLE_WIDTH = 100;
constexpr double TOGGLE_ABOVE_BOTTOM = 20;
constexpr double REFILL_DELAY = 0.2;

constexpr std::pair<const char*, Special> SPECIALS[] = {
    {"Set Hyperstar", Special::HYPER_STAR},     {"Set Bomb", Special::BOMB}, {"Set Crossfire", Special::CROSS_FIRE},
    {"Set LineCrasher", Special::LINE_CRASHER}, {"Set Time", Special::TIME}, {"Set Multiplier", Special::MULTIPLIER},
};

const TextFieldStyle LABEL_STYLE{.fontName = FONT_ARIAL, .size = 12, .color = WHITE};

// No action is ever switched off, relabelled or given arguments, so a button has no enabled flag, text setter or
// argument list; and it is drawn as it stands, since a column of 23 buttons costs no frame anything.
class DebugButton : public Button {
public:
    static constexpr double HEIGHT = 25;

    DebugButton(std::string label, Callback callback, double width) : Button(std::move(callback), {.clicks = false}) {
        DisplayObject* background =
            add<RectShape>(Point{}, width, HEIGHT, ShapeStyle{.fill = 0x003366, .borderThickness = 1, .border = WHITE});
        background->alpha = 0.5;
        add<TextField>(width, HEIGHT, std::move(label), LABEL_STYLE)->centeredAt(0, 0);
    }
};

// Asked for at each use, never kept as an m_gemSelected: a kept gem may have left the board since.
Gem* selectedGem() {
    return appBroadcast(events::GemManager::GET_SELECTED_GEM).orNull();
}

// The panel is there before any player is.
Callback withProgress(void (*action)(SaveManager&)) {
    // The check runs at each press and not when the button is made, so the same button starts to
    // work once a player's progress is there. Actions wrapped in this may use saveProgress()
    // without a check of their own.
    return [action] {
        if (SaveManager* saves = Game::services().saveManager; saves && saves->saveProgress())
            action(*saves);
    };
}

void fullLife(SaveManager& saves) {
    saves.setLife(SaveProgress::MAX_LIFES);
}

void millionCoins(SaveManager& saves) {
    saves.setCoins(1'000'000);
}

// A free button for whatever is being tried out.
void debugAction() {}

} // namespace

DebugContainer::DebugContainer() : m_buttonsContainer(add<SpriteContainer>()), m_statistics(add<FrameStatistics>()) {
    m_buttonsContainer->x = HIDDEN_X;
    addActions();
    // Added to the panel itself and not to the column, so it stays in reach when the column has
    // slid away.
    add<DebugButton>(
        "DEBUG", [this] { toggle(); }, TOGGLE_WIDTH)
        ->setPosition(TOGGLE_WIDTH / 2, Constants::GameHeight() - TOGGLE_ABOVE_BOTTOM);
    runtime().keyReleased.connect(this, [this](Key key) {
        if (key == Key::D)
            visible = !visible;
    });
}

void DebugContainer::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void DebugContainer::addActions() {
    for (const auto& [label, special] : SPECIALS)
        addAction(label, [special = special] {
            if (Gem* gem = selectedGem())
                gem->directPowerup(special);
        });
    addAction("Add Time + 30", [] { appBroadcast(events::HourGlass::ADD_TIME, 30); });
    addAction("Remove Time - 10", [] { appBroadcast(events::HourGlass::ADD_TIME, -10); });
    addAction("Add Moves + 10", [] { appBroadcast(events::MoveCounter::ADD_MOVES, 10); });
    addAction("Remove 1 Move", [] { appBroadcast(events::MoveCounter::ADD_MOVES, -1); });
    // The amount is a share of the whole bar: a meter gem adds 1 / bonusGemReq, so 1 is worth all
    // the gems required.
    addAction("Fill Event Bar", [] { appBroadcast(events::ObjectiveBar::INCREMENT_BAR, 1); });
    addAction("Unlock all chapters", withProgress(unlockAll));
    addAction("Full Life", withProgress(fullLife));
    addAction("Million Coins", withProgress(millionCoins));
    addAction("Show Reward Popup", [this] { showRewardPopup(); });
    addAction("Show Popup", [this] { showSharePopup(); });
    addAction("Unlock Oz", withProgress(unlockOz));
    addAction("Unlock Dracula", withProgress(unlockDracula));
    addAction("Debug Action", debugAction);
    addAction("Remove 1 Life", withProgress([](SaveManager& saves) { saves.setLife(saves.life() - 1); }));
    addAction("Remove Gem", [this] { removeGem(); });
    addAction("Add score", [] { appBroadcast(events::ScoreBar::ADD_SCORE, 1000); });
}

void DebugContainer::showRewardPopup() {
    // The id itself is not used: an answer shows that a chapter is there to push the popup over.
    // Without one, nothing is granted.
    if (!appBroadcast(events::ChapterState::GET_CHAPTER_ID).answered())
        return;
    rewards::grant(Powerups::POWERUP_BOMB);
    appBroadcast(events::ChapterState::PUSH_OVER, make<SummaryBigReward>(Powerups::POWERUP_BOMB));
}

void DebugContainer::showSharePopup() {
    const std::string book = appBroadcast(events::ChapterState::GET_BOOK).valueOr("");
    const std::string chapterId = appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr("");
    const int level = appBroadcast(events::ChapterState::GET_CHAPTER_LEVEL).valueOr(0);
    if (!chapterId.empty())
        appBroadcast(events::ChapterState::PUSH_OVER, make<PassFriendPopUp>("1", "1", book, chapterId, level));
}

void DebugContainer::addAction(std::string label, Callback action) {
    // The count is taken before the new button is added, so the first stands at y 100, the second
    // at 130 and the 22nd, the last, at 100 + 30 * 21 = 730.
    const Point position = FIRST_ACTION + Point{0, ACTION_STEP * m_buttonsContainer->numChildren()};
    m_buttonsContainer->add<DebugButton>(std::move(label), std::move(action), ACTION_WIDTH)->setPosition(position);
}

void DebugContainer::toggle() {
    m_statistics->visible = !m_statistics->visible;
    // A second press within the half second would otherwise leave two tweens pulling the column's
    // x in different directions.
    m_tween.destroy();
    m_tween = tween(defaultJuggler(), m_buttonsContainer, SLIDE_TIME)
                  .xTo(m_statistics->visible ? 0 : HIDDEN_X)
                  .ease(Ease::OUT);
}

void DebugContainer::removeGem() {
    if (Gem* gem = selectedGem())
        gem->explode();
    // The table is enabled even when no gem was selected; after an explosion the wait gives the
    // gem time to go first.
    after(defaultJuggler(), REFILL_DELAY, [] { appBroadcast(events::GemManager::ENABLE_TABLE); });
}
