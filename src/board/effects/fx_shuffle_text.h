#pragma once

#include "ui/text/text_field_effect.h"

// The title over a board that is being reshuffled: its letters drop in jumbled, sort themselves out and shake.
class FxShuffleText : public TextFieldEffect {
public:
    FxShuffleText();

private:
    void animateLetter(size_t index, Point from);

    // The order in which the letters drop in, by index.
    std::vector<size_t> m_shuffled;
    // Each letter's x in the finished word, by index.
    std::vector<double> m_endPoint;
};
