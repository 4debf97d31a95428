/*
 * Runs a lesson as one chain of scripts. begin() sets up the layer and starts play(), which waits
 * for the board, takes the steps in order, then leaves and hands over to finish(). A step is
 * prepared, acts, speaks and then waits in one of the progressions, which end when untilTouch()
 * accepts a touch. Gems shown by a SWAP or SHOW step hang in this layer meanwhile, so they go back
 * to the board before the script moves on. The scripts share the catcher, the hand and m_step,
 * whose order and lifetime the steps depend on.
 */
#include "tutorial/tutorial_state.h"

#include "board/gem.h"
#include "board/play/board.h"
#include "engine/display/image.h"
#include "engine/strings.h"
#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "events/hud.h"
#include "events/keyboard_manager.h"
#include "events/tutorial_manager.h"
#include "services/game.h"
#include "services/keyboard_manager.h"
#include "services/level.h"
#include "services/save/save_manager.h"
#include "tutorial/kinds/tutorial_kinds.h"
#include "tutorial/show/presentation.h"
#include "tutorial/show/speech_bubble.h"
#include "ui/effects/fx_arrow_tutorial.h"
#include "ui/stage/go_animation.h"

#include <algorithm>

namespace {

// Used when the kind sets no delay of its own; the polling for landed gems starts after it.
constexpr double FIRST_BOARD_CHECK = 0.2;
constexpr double BOARD_CHECK_INTERVAL = 0.1;
constexpr Point HAND_OFFSET{0, -15};

// The special actions that last only for their step, and what ends each.
constexpr std::pair<std::string_view, std::string_view> UNDOING[] = {
    {events::Mushroom::HIGHLIGHT_ALL.name, events::Mushroom::UNHIGHLIGHT_ALL.name},
    {events::IBottomHudBar::HIGHLIGHT_METER.name, events::IBottomHudBar::UNHIGHLIGHT_METER.name},
    {events::Hud::HIGHLIGHT_SCORE.name, events::Hud::UNHIGHLIGHT_SCORE.name},
    {events::Hud::HIGHLIGHT_POWERUPS.name, events::Hud::UNHIGHLIGHT_POWERUPS.name},
};

// The text of a step reaches the listener in its own type: a list such as the garden's slots is split at its commas.
void doSpecialAction(const TutorialStep& step) {
    if (step.specialAction.empty())
        return;
    // Without an argument the list stays empty, which differs from sending one empty string.
    std::vector<std::string> arguments;
    if (step.specialActionArgs)
        arguments.push_back(*step.specialActionArgs);
    Broadcaster::instance().broadcastEventWithArray(step.specialAction, arguments);
}

// An action that is not in the table simply has nothing to undo.
void undoSpecialAction(const TutorialStep& step) {
    for (const auto& [action, undoing] : UNDOING)
        if (step.specialAction == action)
            Broadcaster::instance().broadcastEventWithArray(undoing, {});
}

// Only in a level, and for a cell on the board: the manager has checked both.
Gem& gemAt(Cell cell) {
    return *appBroadcast(events::GemManager::GET_GEM, cell.column, cell.line).orNull();
}

Script untilGemsHaveLanded() {
    while (appBroadcast(events::GemManager::IS_TABLE_MOVING))
        co_await Pause{defaultJuggler(), BOARD_CHECK_INTERVAL};
}

// All gems are also at rest between two cascades, and while a hyper star winds up.
Script untilBoardIsSettled() {
    // The gem is looked up anew in each round, since a cascade may have put another one in that
    // corner.
    while (!gemAt({0, 0}).board().isSettled())
        co_await Pause{defaultJuggler(), BOARD_CHECK_INTERVAL};
}

// Lower gems go in front of higher ones.
std::vector<Gem*> liftGems(std::vector<Cell> cells, Sprite& into) {
    std::ranges::stable_sort(cells, std::greater{}, &Cell::line);
    std::vector<Gem*> gems;
    gems.reserve(cells.size());
    // Adding a gem here changes its parent on the display; its cell still finds it, which
    // swapProgression() relies on when it compares types.
    for (const Cell cell : cells)
        gems.push_back(into.addChild(&gemAt(cell)));
    return gems;
}

void putBack(Gem& gem) {
    gem.stopHint();
    appBroadcast(events::GemManager::ADD_CHILD, &gem);
}

void putBack(const std::vector<Gem*>& gems) {
    for (Gem* gem : gems)
        putBack(*gem);
}

// Goes over the whole board, column by column, and not just over the gems that were lifted. A cell
// without a gem is skipped.
void putBackWholeBoard() {
    for (int column = 0; column <= LAST_INDEX; ++column)
        for (int line = 0; line <= LAST_INDEX; ++line)
            if (Gem* gem = appBroadcast(events::GemManager::GET_GEM, column, line).orNull())
                putBack(*gem);
}

// A press just off the board counts for the cell at its edge: column -1 becomes 0, and LAST_INDEX
// + 1 becomes LAST_INDEX.
Cell nearestCell(Point point) {
    const Cell cell = cellUnder(point);
    return {std::clamp(cell.column, 0, LAST_INDEX), std::clamp(cell.line, 0, LAST_INDEX)};
}

} // namespace

// The definition is copied, so the step that m_step points to lives as long as this object. The
// kind is held by reference and has to outlive it.
TutorialState::TutorialState(const TutorialDefinition& definition, const TutorialKind& kind)
    : m_definition(definition), m_kind(kind) {}

void TutorialState::begin() {
    // The catcher doubles as the mark that the lesson has begun.
    if (m_catcher)
        return;
    setInProgress(true);
    // Has to follow setInProgress(), which sets touchable as well. A kind that lets touches pass
    // leaves the screen below usable until play() takes the touches back before the first step.
    touchable = !m_kind.has(TutorialKind::LETS_TOUCHES_PASS);
    m_go = make<GoAnimation>();
    m_catcher = add<Quad>(Constants::GameWidth(), Constants::GameHeight());
    m_catcher->alpha = 0;

    addAppListener(events::TutorialState::SHOW_ARROW, &TutorialState::showArrow);
    appBroadcast(events::GemManager::DISABLE_HINTS);
    appBroadcast(events::GemManager::SET_TABLE_PROCESSING, false);

    m_presentation = make<Presentation>(*this, m_definition.charaterId);
    if (m_kind.has(TutorialKind::SWALLOWS_BACK_KEY))
        addAppListener(events::KeyboardManager::DESTROY_POPUPS_AND_WINDOWS,
                       [] { KeyboardManager::setPopupWindowFound(); });
    // Cascades stay off through the lesson, and finish() turns them on again just for kinds with
    // RESTORES_CASCADES.
    if (m_kind.has(TutorialKind::IN_LEVEL))
        appBroadcast(events::GemManager::ALLOW_CASCADE, false);
    play().run(*this, [this] { finish(); });
}

Script TutorialState::play() {
    co_await Pause{defaultJuggler(), m_kind.firstStepDelay.value_or(FIRST_BOARD_CHECK)};
    // A kind with its own delay starts when that has run out, even if gems still move. Without
    // one, the first look at the board comes after 0.2 seconds and the next ones 0.1 apart.
    if (!m_kind.firstStepDelay)
        co_await untilGemsHaveLanded();
    touchable = true;

    for (const TutorialStep& step : m_definition.steps)
        co_await playTutorialStep(step);
    co_await tutorialComplete();
}

Script TutorialState::playTutorialStep(const TutorialStep& step) {
    // The old step is undone before the hold, so its highlight does not linger while a step
    // without autoPlay waits.
    if (m_step)
        undoSpecialAction(*m_step);
    m_step = &step;
    if (!step.autoPlay)
        co_await holdStep();
    co_await playCurrentTutorialStep(step);
}

Script TutorialState::tutorialComplete() {
    co_await m_presentation->leave();
    // The banner takes precedence: a lesson with showGo does not wait for the level to be unpaused
    // here.
    if (m_definition.showGo) {
        addChild(m_go);
        co_await m_go->completed;
    } else if (m_kind.has(TutorialKind::STARTS_PLAY)) {
        // Play starts as the level runs again, not under a pause menu.
        co_await untilUnpaused();
    }
}

Script TutorialState::playCurrentTutorialStep(const TutorialStep& step) {
    Script presenting = m_presentation->prepare(step);
    // The hook runs before this script waits for the preparation, so an override acts as the step
    // comes in and not after it.
    presentingStep();
    co_await std::move(presenting);
    // Sent before the speech, so that a highlight is already up while the bubble talks.
    doSpecialAction(step);
    co_await m_presentation->speak(step);
    co_await parseProgressionEvent(step);
}

void TutorialState::finish() {
    if (m_kind.has(TutorialKind::STARTS_PLAY)) {
        appBroadcast(events::GemManager::DISABLE_TABLE);
        appBroadcast(events::ChapterState::SHOW_MAIN_OBJECTIVE_SCREEN, true);
    }
    if (m_kind.has(TutorialKind::RESTORES_CASCADES))
        appBroadcast(events::GemManager::ALLOW_CASCADE, true);

    // Dropped before the hand is destroyed, so that a later arrow event cannot make a new one.
    removeAppListener(events::TutorialState::SHOW_ARROW);
    m_presentation->bubble().retire();
    m_hand.destroy();
    // The last step's action lasts through the leaving and the banner.
    if (m_step)
        undoSpecialAction(*m_step);
    // Nothing is recorded without a save in progress or for a lesson marked ignoreSave. The number
    // is stored as text: 7 becomes "7".
    if (SaveProgress* progress = Game::saveManager().saveProgress(); progress && !m_definition.ignoreSave)
        progress->pushTutorial(std::to_string(m_definition.saveId));

    // Clears the flag alone; setInProgress(false) would change touchable as well.
    m_inProgress = false;
    appBroadcast(events::GemManager::ENABLE_HINTS);
    appBroadcast(events::GemManager::SET_TABLE_PROCESSING, true);
    // Comes last, so whoever answers finds the lesson recorded, no longer in progress, and the
    // board's hints back on.
    appBroadcast(events::TutorialManager::CLEAR_TUTORIAL_STATE);
}

// SWAP reads the first two cells as the move and GEM reads the first one, so the event text must
// supply them. Any kind without a case of its own becomes a plain NEXT step with no gems.
Script TutorialState::parseProgressionEvent(const TutorialStep& step) {
    const Progression event = Progression::parse(step.progressionEvent);
    switch (event.kind) {
    case Progression::SWAP:
        return swapProgression(event.cells());
    case Progression::SHOW:
        return nextBtnProgression(event.cells());
    case Progression::TOUCH:
        return createTouchProgressHitArea(step);
    case Progression::GEM:
        return setupGemClickProgress(event.cells().front());
    default:
        return nextBtnProgression({});
    }
}

Script TutorialState::swapProgression(std::vector<Cell> cells) {
    const Cell first = cells[0];
    const Cell second = cells[1];
    const std::vector<Gem*> gems = liftGems(cells, *this);
    // Only gems of the same type as the first cell's pulse. With three red gems and a blue one,
    // and a red one first, the blue gem keeps still.
    for (Gem* gem : gems)
        if (gem->checkType() == gemAt(first).checkType())
            gem->playHint();
    // From back to front: gems, presenter, hand, catcher. With the catcher on top, a touch over a
    // lifted gem still has the catcher as its target, and the cell is worked out from the
    // position.
    m_presentation->raisePresenter();
    addChild(m_hand.get());
    addChild(m_catcher);

    // The check holds this gesture by reference; that works because the script stays suspended
    // here until the touch is accepted.
    SwapGesture gesture(first, second);
    const auto makesSwap = [this, &gesture](const Touch& touch) {
        if (touch.target != m_catcher)
            return false;
        // The press is pulled to the nearest cell, whereas a move is passed on as it is, even off
        // the board.
        if (const Cell cell = nearestCell(touch.position); touch.began() && gesture.begin(cell))
            appBroadcast(events::GemManager::SHOW_SELECTED_MARK_TUTORIAL, &gemAt(cell));
        if (touch.moved())
            gesture.move(cellUnder(touch.position));
        return gesture.made();
    };
    co_await untilTouch(makesSwap);
    m_hand.destroy();
    // The board gets its gems back before it is told to move them.
    putBack(gems);
    co_await triggerSwap(first, second);
}

Script TutorialState::triggerSwap(Cell first, Cell second) {
    // The bubble goes while the board plays the swap.
    m_presentation->bubble().hideBubbleText().run(*this);
    if (m_kind.has(TutorialKind::RELAXES_AT_SWAP))
        m_presentation->relaxPresenter();
    appBroadcast(events::GemManager::START_GAME);
    appBroadcast(events::GemManager::DIRECT_MOVE_GEM, first.column, first.line, second.column, second.line);
    // Returning only once the board is settled keeps the next step from lifting gems that are
    // still on the move.
    co_await tableAtRest();
}

Script TutorialState::tableAtRest() {
    co_await untilBoardIsSettled();
    // showArrow() may have been waiting for the gems and made a new hand after swapProgression()
    // destroyed the old one.
    m_hand.destroy();
}

Script TutorialState::nextBtnProgression(std::vector<Cell> shownCells) {
    m_presentation->bubble().showPrompt();
    addChild(m_catcher);
    // Lifted after the catcher is added, so these gems lie above it and a tap on one has the gem
    // as its target.
    const std::vector<Gem*> gems = liftGems(shownCells, *this);
    for (Gem* gem : gems)
        gem->playHint();

    // A tap on a shown gem is not one on the tutorial.
    const auto showGemNextBtnTouch = [this](const Touch& touch) { return touch.ended() && touch.target == m_catcher; };
    co_await untilTouch(showGemNextBtnTouch);
    if (!shownCells.empty())
        putBackWholeBoard();
    onNextClicked();
}

void TutorialState::onNextClicked() {
    m_presentation->bubble().stopFollowing();
    appBroadcast(events::Hud::PULSE_SCORE, false);
    m_hand.destroy();
}

// No hand cursor over the area: that is for a pointer, which none of the game's devices has.
Script TutorialState::createTouchProgressHitArea(const TutorialStep& step) {
    const Rect area = touchArea(step);
    Quad* touchProgressionHit = add<Quad>(area.width, area.height, WHITE);
    touchProgressionHit->name = "touchProgressionHit";
    touchProgressionHit->alpha = 0;
    touchProgressionHit->setPosition(area.x, area.y);
    const auto onTouchProgressionTouched = [touchProgressionHit](const Touch& touch) {
        return touch.ended() && touch.target == touchProgressionHit;
    };
    // An area at 100, 200 that is 60 wide and 40 high gives 130, 220.
    m_awaitedTap = area.center();
    co_await untilTouch(onTouchProgressionTouched);
    // Goes before what follows from the tap, so a second tap cannot land on it.
    touchProgressionHit->destroy();
    co_await triggerTutorialTouchProgression(step);
}

// The gem stays on the board. The catcher is brought to the front to take the press, and the cell
// under it decides. Unlike a TOUCH step, this one is accepted as the finger lands, not as it
// lifts.
Script TutorialState::setupGemClickProgress(Cell cell) {
    Gem& gem = gemAt(cell);
    gem.playHint();
    m_awaitedTap = gem.localToGlobal({});
    const int catcherPlace = getChildIndex(m_catcher);
    addChild(m_catcher);
    const auto touchesGem = [this, cell](const Touch& touch) {
        return touch.began() && touch.target == m_catcher && cellUnder(touch.position) == cell;
    };
    co_await untilTouch(touchesGem);
    // Back to its former place, so that it no longer covers what lay in front of it.
    setChildIndex(m_catcher, catcherPlace);
    successfulGemClickProgress(gem);
}

Script TutorialState::untilTouch(std::function<bool(const Touch&)> accepts) {
    touched.connect(this, [this, accepts](const Touch& touch) {
        if (!accepts(touch))
            return;
        // The listener and the awaited tap are cleared before the signal. A script that goes on
        // from the signal may start the next wait at once, and clearing afterwards would wipe out
        // what that wait has set.
        touched.disconnect(this);
        m_awaitedTap.reset();
        m_touchAccepted.emit();
    });
    co_await m_touchAccepted;
}

Script TutorialState::untilUnpaused() {
    // Even a pause of no length needs the level's clock to tick, and that clock stands still while
    // the level is paused.
    co_await Pause{Level::juggler(), 0};
}

Script TutorialState::holdStep() {
    co_return;
}

Rect TutorialState::touchArea(const TutorialStep& step) const {
    return Progression::parse(step.progressionEvent).area();
}

Script TutorialState::triggerTutorialTouchProgression(const TutorialStep&) {
    co_return;
}

void TutorialState::showArrow(const std::string& where) {
    // A newer arrow replaces one still waiting for the gems. If nobody answers ALL_GEM_READY, that
    // counts as not ready and the call is tried again.
    killDelayCall(&TutorialState::showArrow);
    // The hand points once the gems have landed; the step goes on meanwhile, and the old hand stays till then.
    if (!appBroadcast(events::GemManager::ALL_GEM_READY).valueOr(false)) {
        delayCall(&TutorialState::showArrow, BOARD_CHECK_INTERVAL, where);
        return;
    }
    m_hand.destroy();
    std::vector<std::string> words = strings::split(where);
    words.resize(3);
    m_hand = add<FxArrowTutorial>(gemAt({strings::toInt(words[0]), strings::toInt(words[1])}).position() + HAND_OFFSET,
                                  words[2]);
}
