#pragma once

#include "border/border_character.h"

namespace jungle_book {

// One of the young wolves that stalk Akela round the border. Its pack gives it its steps, not the dice.
class JungleWolf : public BorderCharacter {
public:
    // Its place in the pack, from 0.
    explicit JungleWolf(int id);

    // Not scared off yet.
    bool isActive() const { return m_active; }
    bool lastSpace() const { return m_lastSpace; }
    // No step under way.
    bool isIdle() const { return m_moveComplete; }
    // Gliding from the last slot at Akela.
    bool isLeaping() const { return m_active && m_jump; }
    // A step under way or pending that it will still walk: one that fled from the last slot walks no more.
    bool isWalking() const { return !isStopped() && (m_active || !m_lastSpace); }
    bool isStopped() const override { return m_isIdle && m_moveCount == 0; }

    // Stands on the slot, now or as it comes onto the stage.
    void setStartPosition(int slot);
    void giveMove(int steps);
    void doScaredAction();

private:
    void appear() override;
    void initListeners() override;
    void setDirection(std::string_view suffix) override;
    void updateCharacter() override;
    void processStepOffEvents() override;
    void processStepOnEvents() override;
    void goIdle() override;

    void doLeapAction();
    void keepFleeing();

    const int m_id;
    int m_startSlot = 0;
    bool m_active = true;
    bool m_lastSpace = false;
    // The leap or the flight.
    Handle<Tween> m_jump;
    Point m_refuge;
};

} // namespace jungle_book
