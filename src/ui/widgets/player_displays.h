#pragma once

#include "ui/widgets/tool_tip.h"

class TextField;

// The player's coins, kept up to date. The flag that its owners would pass changes nothing, so it takes none.
class DisplayCoins : public IToolTip {
public:
    // How far from the right edge of the stage a screen places it.
    static constexpr int WIDTH = 210;

    explicit DisplayCoins(bool showBackground = true) : m_showBackground(showBackground) {}

protected:
    void awake() override;

private:
    void refresh();

    bool m_showBackground;
    TextField* m_coins = nullptr;
};

// The lives that are left, and the time until the next.
class DisplayLife : public IToolTip {
public:
    explicit DisplayLife(bool showLife = true, bool showTime = true) : m_showLife(showLife), m_showTime(showTime) {}

protected:
    void awake() override;

private:
    void showLives(const std::string& lives);
    void showTime(int seconds);

    bool m_showLife;
    bool m_showTime;
    TextField* m_lives = nullptr;
    TextField* m_countdown = nullptr;
};

// The player's level, its title, and the stars on the way to the next.
class DisplayLevel : public SpriteComponent {
public:
    DisplayLevel();

protected:
    void awake() override;

private:
    void showLevel();

    TextField* m_level;
    TextField* m_title;
    Sprite* m_stars;
};
