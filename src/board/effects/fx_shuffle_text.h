#pragma once

#include "ui/text/text_field_effect.h"

// The title over a board that is being reshuffled: its letters drop in jumbled, sort themselves out and shake.
class FxShuffleText : public TextFieldEffect {
public:
    FxShuffleText();

private:
    void animateLetter(DisplayObject* letter, Point from);
};
