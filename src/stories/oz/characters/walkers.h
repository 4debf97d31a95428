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

// Trots a slot behind Dorothy, onto each slot that she leaves. He takes no dice, collects nothing and answers no
// queries, and only the end of the bonus game sets him going again after it has stopped him.
class Toto : public BorderCharacter {
public:
    // Seconds for a step to the next slot; further behind, he steps quicker.
    static constexpr double VELOCITY = 1;

    Toto();

private:
    void appear() override;
    void initListeners() override;
    void headFor(int slot);
    void trot();

    int m_target = 0;
};

} // namespace oz
