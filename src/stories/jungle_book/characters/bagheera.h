#pragma once

#include "border/border_character.h"

namespace jungle_book {

// A walker who halts to swipe a stunned monkey off the slot ahead of him.
class Bagheera : public BorderCharacter {
public:
    Bagheera();

private:
    void updateCharacter() override;
    void processStepOffEvents() override;

    bool m_isSwipping = false;
};

} // namespace jungle_book
