#pragma once

#include "core/component.h"

class TextField;

// Keeps the level's score and multiplier, and shows them. Its origin is the centre of the number.
class ScoreBar : public SpriteComponent {
public:
    static constexpr int MAX_MULTIPLIER = 8;

    void pulse();
    void stopPulse();

private:
    void awake() override;
    void setScore(int score);
    void incrementMultiplier();

    int m_score = 0;
    // Counts up to the score.
    double m_shownScore = 0;
    int m_multiplier = 1;
    TextField* m_scoreText = nullptr;
    TextField* m_multiplierText = nullptr;
    Handle<Tween> m_pulse;
};
