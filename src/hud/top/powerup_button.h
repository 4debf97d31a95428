#pragma once

#include "core/component.h"

class Highlight;
class TextField;

// The button of an in-game power-up, with the player's stock of it. It spends one, or offers to buy more.
class PowerupButton : public SpriteComponent {
public:
    PowerupButton(std::string powerupId, std::string_view icon, Point position);

    void press();
    const std::string& powerupId() const { return m_powerupId; }
    Highlight& highlight() const { return *m_highlight; }

private:
    void awake() override;
    void showStock();
    void start();

    std::string m_powerupId;
    TextField* m_stockText;
    Highlight* m_highlight;
};
