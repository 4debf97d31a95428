#pragma once

#include "core/component.h"

class BottomHudBar;
class MoveCounter;
class MovieClip;
class PowerupButton;
class ScoreBar;
class SummaryObjective;

// A level's heads-up display: the top strip and the bottom bar, which slide in and out together.
// It builds itself when it first comes onto the stage, and stays out of sight until it is shown.
class Hud : public SpriteComponent {
public:
    // A time above 0 is the limit; otherwise the moves are.
    Hud(int time, int moves) : m_time(time), m_moves(moves) {}

    void showHud();
    void hideHud();
    bool hudVisible() const { return m_hudVisible; }

    // Null on a level limited by time.
    MoveCounter* moveCounter() const { return m_moveCounter; }
    BottomHudBar& bottomHudBar() const { return *m_bottomBar; }
    // The HUD only borrows the bar.
    void setMainObjectiveBarReference(SummaryObjective& bar);
    // Extends the bottom bar's panel with the main objective.
    void showMainObjectivePanel();
    // Retracts it, but never on the last move or second, and only once the bonus game is over.
    void hideMainObjectivePanel();

    // Flies the move counter to the top of the board for the bonus shots, and back. Without one they do nothing.
    void setUpForRemainingMoveCountDown(Callback onReady);
    void remainingMovesCountDownComplete();
    // Stars that burst from the move counter, wherever they are put on the stage.
    DisplayObject* makeCounterBurst();
    Tween& growCounter(double fontSize);

private:
    void awake() override;
    void buildTopStrip();
    void listen();
    void slideTo(double topY, double bottomY);
    void stopGameTypeBanner();
    void hintAtLastBricks();

    int m_time;
    int m_moves;
    bool m_hudVisible = false;
    // Until button A's hint has run its course.
    bool m_brickHintAllowed = true;
    std::optional<int> m_movesAtBrickHint;

    Sprite* m_topStrip = nullptr;
    double m_hiddenTopY = 0;
    double m_hiddenBottomY = 0;
    ScoreBar* m_scoreBar = nullptr;
    MoveCounter* m_moveCounter = nullptr;
    MovieClip* m_gameTypeBanner = nullptr;
    // A press of either runs its power-up (actionPowerupA, actionPowerupB).
    PowerupButton* m_buttonA = nullptr;
    PowerupButton* m_buttonB = nullptr;
    BottomHudBar* m_bottomBar = nullptr;
    Handle<Tween> m_slide;
};
