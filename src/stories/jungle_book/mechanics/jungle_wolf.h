#pragma once

#include "border/border_character.h"

namespace jungle_book {

// One of the young wolves that stalk Akela round the border. Its pack gives it its steps, not the dice.
class JungleWolf : public BorderCharacter {
public:
    static constexpr int START_INDEX = 8;
    // From here it leaps at Akela on slot 0.
    static constexpr int END_INDEX = 38;

    // Its place in the pack, from 0.
    explicit JungleWolf(int id);

    // Not scared off yet.
    bool isActive() const { return m_active; }
    bool lastSpace() const { return m_lastSpace; }
    // No step under way.
    bool isIdle() const { return m_moveComplete; }
    bool isStopped() const override { return m_isIdle && m_moveCount == 0; }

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
    bool m_active = true;
    bool m_lastSpace = false;
    // The leap or the flight.
    Handle<Tween> m_jump;
    Point m_refuge;
};

} // namespace jungle_book
