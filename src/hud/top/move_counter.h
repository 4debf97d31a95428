#pragma once

#include "hud/top/base_counter.h"

class TextField;

// Counts a level's moves down.
class MoveCounter : public BaseCounter {
public:
    // Its text is made at twice the usual size, so that it stays sharp when the counter is enlarged to scale 1.
    static constexpr double USUAL_SCALE = 0.5;

    explicit MoveCounter(int moves);

    int moves() const { return m_moves; }
    // Never below 0. It gives no warning and starts no round-up.
    void setMoves(int moves);
    // Its home in the HUD.
    Point originalPosition() const { return m_originalPosition; }

private:
    void awake() override;
    int remaining() const override { return m_moves; }
    void decrement();

    int m_moves = 0;
    bool m_active = true;
    Point m_originalPosition;
    TextField* m_text;
};
