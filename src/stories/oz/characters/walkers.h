#pragma once

#include "border/border_character.h"

namespace oz {

// The walker of all six chapters. She calls Toto onto each slot that she leaves.
class Dorothy : public BorderCharacter {
public:
    Dorothy();

private:
    void processStepOffEvents() override;
};

// Trots a slot behind Dorothy. He walks as she does, but takes no dice, collects nothing and answers no queries.
class Toto : public BorderCharacter {
public:
    Toto();

private:
    void appear() override;
    void initListeners() override;
    void updateCharacter() override;
    void processStepOnEvents() override {}
    void headFor(int slot);
};

} // namespace oz
