#include "playtest/bot/monkey.h"

#include "board/play/board.h"
#include "engine/runtime.h"
#include "events/chapter_state.h"
#include "events/hud.h"
#include "events/tutorial_manager.h"
#include "models/powerups.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "ui/popups/message_popups.h"
#include "ui/widgets/texture_button.h"

namespace playtest {
namespace {

// The mean frames between two pranks. Most faults hide in a board that is in motion.
constexpr int CALM_ON_MOVING_BOARD = 20;
constexpr int CALM_ON_STILL_BOARD = 120;
// A pause or a power-up can shake a stuck board loose, so the monkey keeps off one that has been quiet for this long.
constexpr double HANDS_OFF_AFTER = 15;
constexpr double LONGEST_ABSENCE = 2;
// More than it can use, so that no button offers a purchase.
constexpr int POWERUP_STOCK = 99;

void collectButtons(DisplayObject& object, std::vector<Point>& places) {
    if (!object.visible)
        return;
    if (auto* button = dynamic_cast<TextureButton*>(&object))
        places.push_back(button->stageBounds().center());
    else if (const DisplayObjectContainer* container = object.asContainer())
        for (DisplayObject* child : container->children())
            collectButtons(*child, places);
}

} // namespace

Monkey::Monkey(Session& session, const Bot& bot, uint64_t seed) : m_session(session), m_bot(bot), m_random(~seed) {
    for (const char* id : {Powerups::POWERUP_IG_A, Powerups::POWERUP_IG_B})
        Game::saveManager().saveProgress()->powerups.setPowerupQuantity(id, POWERUP_STOCK);
    appBroadcast(events::Hud::UPDATE_POWERUPS);
}

void Monkey::maybeMeddle() {
    // An entry for each share of the chance.
    static constexpr void (Monkey::*PRANKS[])() = {
        &Monkey::swapForEffect, &Monkey::swapForEffect, &Monkey::swapForEffect,  &Monkey::swapAnywhere,
        &Monkey::swapAnywhere,  &Monkey::tapBoard,      &Monkey::tapBoard,       &Monkey::tapAnywhere,
        &Monkey::pressButton,   &Monkey::pressBack,     &Monkey::visitBackground};

    const Board* board = runningBoard();
    // A loading screen, a storyboard or a tutorial has the say.
    const bool led = !board || appBroadcast(events::TutorialManager::IN_PROGRESS);
    if (m_bot.summaries() > 0 || m_bot.secondsWithoutProgress() > HANDS_OFF_AFTER)
        return;
    if (below(!led && board->allGemsReady() ? CALM_ON_STILL_BOARD : CALM_ON_MOVING_BOARD) > 0)
        return;
    (this->*PRANKS[below(std::size(PRANKS))])();
    returnToLevel();
}

void Monkey::swapAnywhere() {
    const Cell cell = anyCell();
    m_session.drag(centerOf(cell), centerOf(cell + FOUR_SIDES[below(std::size(FOUR_SIDES))]));
}

// With two taps, which is quicker than a drag.
void Monkey::swapForEffect() {
    if (!runningBoard())
        return;
    const Layout layout = runningBoard()->layout();
    std::vector<Move> moves = findPossibleMoves(layout);
    std::erase_if(moves, [&](Move move) { return !layout[move.selected].ready || !layout[move.touched].ready; });
    if (moves.empty())
        return;
    const Move move = moves[below(moves.size())];
    m_session.tap(centerOf(move.selected));
    m_session.tap(centerOf(move.touched));
}

void Monkey::tapBoard() {
    m_session.tap(centerOf(anyCell()));
}

void Monkey::tapAnywhere() {
    m_session.tap({below(Constants::GameWidth()), below(Constants::GameHeight())});
}

// The pause button, or one of the power-ups.
void Monkey::pressButton() {
    std::vector<Point> places;
    collectButtons(runtime().stage(), places);
    if (!places.empty())
        m_session.tap(places[below(places.size())]);
}

void Monkey::pressBack() {
    m_session.back();
}

void Monkey::visitBackground() {
    m_session.background();
    m_session.wait(m_random.real() * LONGEST_ABSENCE);
    m_session.foreground();
}

void Monkey::returnToLevel() {
    // A stray tap may have opened a message, such as the offline icon's, which a player reads and closes.
    if (findShown<ErrorPopup>()) {
        m_session.wait(m_random.real() * LONGEST_ABSENCE);
        m_session.back();
    }
    if (!appBroadcast(events::ChapterState::IS_PAUSED))
        return;
    m_session.wait(m_random.real() * LONGEST_ABSENCE);
    m_session.back();
}

} // namespace playtest
