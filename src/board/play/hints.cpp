/*
 * Searches the board for moves, hands the gems of one random move to the hint effect and shows it
 * after enough idle time. A search only prepares the hint: update decides whether it is seen.
 */
#include "board/play/hints.h"

#include "board/effects/fx_hint.h"
#include "board/gem.h"
#include "board/play/board.h"
#include "board/play/reshuffle.h"
#include "board/rules/possible_matches.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "events/tutorial_manager.h"
#include "platform/clock.h"
#include "services/constants.h"

Hints::Hints(Board& board) : m_board(board), m_hint(board.layer.add<FxHint>()) {
    resetHintStartTime();
}

void Hints::findPossibleMatches() {
    m_possibleMatches = possibleMatches(m_board.layout());
    if (m_possibleMatches.empty())
        return m_board.reshuffle->tableBlocked();

    std::vector<Gem*> gems;
    for (Cell cell : randomPick(m_possibleMatches).cells)
        gems.push_back(m_board.table[cell]);
    // Gems added to the layer since the last search could otherwise cover the hint.
    m_board.layer.setChildIndex(m_hint, m_board.layer.numChildren() - 1);
    m_hint->setHints(gems);
}

void Hints::update() {
    const bool idle = platform::millisecondsSinceStart() - m_lastMatch > Constants::TIME_HINT;
    // Once shown, the hint goes as soon as one condition fails, and the idle wait starts over.
    if (idle && mayShow())
        m_hint->setVisible(true);
    else if (m_hint->visible)
        resetHintStartTime();
}

// While a search is due, the move kept in mind may be out of date.
bool Hints::mayShow() const {
    return m_hintEnabled && m_tableActive && !m_board.m_needCheckBlock && m_board.allGemsReady() && !m_board.isBusy() &&
           !inRoundUp() && !appBroadcast(events::ChapterState::IS_PAUSED) &&
           !appBroadcast(events::TutorialManager::IN_PROGRESS);
}

void Hints::resetHintStartTime() {
    m_lastMatch = platform::millisecondsSinceStart();
    m_hint->setVisible(false);
}

// Switching off leaves the hiding to the next update, where mayShow fails.
void Hints::setEnabled(bool on) {
    m_hintEnabled = on;
    if (on)
        resetHintStartTime();
}
