#pragma once

#include "hud/top/base_counter.h"

class TextField;

// Counts a level's moves down.
class MoveCounter : public BaseCounter {
public:
    // The size its text normally reads at. The text is made at twice that, so that it stays sharp when the counter is
    // shown at double size.
    static constexpr double originalSize = 26;
    static constexpr double DRAWN_SIZE = 2 * originalSize;

    // No default count: every move-limited level gives its own.
    explicit MoveCounter(int moves);

    // The size the text reads at, through the counter's scale.
    double fontSize() const { return originalSize * scaleX * 2; }
    void setFontSize(double size) { setScale(size / originalSize * 0.5); }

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
