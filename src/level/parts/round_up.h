#pragma once

#include "core/component.h"

class GemManager;
class Hud;
class LevelMasks;
class ObjectiveManager;
class SummaryObjective;

// The end of play: it waits for the last move to come to rest, celebrates a win with the last hurrah and a shot for
// each move left, and finally declares the game finished. The board then asks for the summary.
class RoundUp : public Actor<> {
public:
    RoundUp(GemManager& board, const ObjectiveManager& objectives, Hud& hud, LevelMasks& masks);

    // Play is over, and run() is to follow. Emitted once, however many reasons there are.
    Signal<> due;

    // In a level limited by moves, the main objective's completion ends play early.
    void watch(SummaryObjective* mainObjectiveBar);
    // A start of play clears a round-up and a finish, should a level be started again over either.
    void playStarted();
    // For when the moves or the time may have run out unnoticed.
    void checkLimit();
    void run();

private:
    // One phase in place of the flags m_TimesUpShowed (from LIMIT_REACHED), m_roundComplete (from DUE) and
    // m_gameFinished (FINISHED), which could otherwise disagree.
    enum class Phase { PLAYING, LIMIT_REACHED, OBJECTIVE_REACHED, DUE, RUNNING, FINISHED };

    void onRoundUp();
    void onMainObjectiveComplete();
    void waitUntilDue();
    void celebrate();
    void beginRemainMoveCountDown();
    void triggerGameFinish();
    void playBonusMoveEffect();
    int movesLeft() const;

    GemManager& m_board;
    const ObjectiveManager& m_objectives;
    Hud& m_hud;
    LevelMasks& m_masks;
    Handle<SummaryObjective> m_mainObjectiveBar;
    Handle<Object> m_shots;
    Phase m_phase = Phase::PLAYING;
};
