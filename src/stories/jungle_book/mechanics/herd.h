#pragma once

#include "border/border_character.h"
#include "events/garden.h"

struct Slot;

namespace jungle_book {

// Mowgli on foot. The laps that count are his buffalo's, and it is the buffalo that the level's end waits for.
class MowgliHerd : public BorderCharacter {
public:
    MowgliHerd();

private:
    void initListeners() override;
    void processStepOnEvents() override;
};

// A buffalo that every shot drives a few slots on round the garden.
class Cattle : public BorderCharacter, public IGardenComponent {
public:
    explicit Cattle(const Slot& slot);

    bool active() const override { return m_moveCount == 0; }
    bool doAction() override;
    DisplayObject& body() override { return *this; }
    void checkScore() override;

private:
    void initListeners() override;
    void processStepOnEvents() override;

    // Where the garden has it, which is its old slot until it stops.
    int m_id;
    const int m_score;
};

} // namespace jungle_book
