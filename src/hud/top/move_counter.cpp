/*
 * Shows the moves left and takes one off at each DECREMENT_MOVE while the counter is active. Only
 * that path can warn or end the round; ADD_MOVES just changes the number.
 */
#include "hud/top/move_counter.h"

#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr int WARN_BELOW = 5;

} // namespace

MoveCounter::MoveCounter(int moves)
    : m_text(add<TextField>(260, 60, "", Styles::topHudTimer.withSize(DRAWN_SIZE))->centeredAt(0, 0)) {
    // Gives a scale of 0.5, at which the text drawn at 52 reads as 26.
    setFontSize(originalSize);
    setMoves(moves);
}

void MoveCounter::awake() {
    BaseCounter::awake();
    m_originalPosition = position();

    using namespace events::MoveCounter;
    addAppListener(DECREMENT_MOVE, &MoveCounter::decrement);
    addAppListener(ADD_MOVES, [this](int moves) { setMoves(m_moves + moves); });
    addAppListener(SET_ACTIVE, [this](bool active) { m_active = active; });
    addAppListener(GET_MOVES, &MoveCounter::moves);
}

void MoveCounter::setMoves(int moves) {
    m_moves = std::max(moves, 0);
    m_text->setText(upperPhrase(m_moves == 1 ? "move" : "moves", m_moves));
}

void MoveCounter::decrement() {
    if (!m_active)
        return;
    setMoves(m_moves - 1);
    if (m_moves == 0)
        appBroadcast(events::ChapterState::ROUND_UP);
    // The warning comes at 4, 3, 2, 1 and also at 0, after the round-up call.
    if (m_moves < WARN_BELOW) {
        tick();
        pulseScreen();
    }
}
