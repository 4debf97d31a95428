#pragma once

#include "core/component.h"
#include "engine/text/text_field.h"

// The field of one character, which remembers how far it moves the pen.
class BaseTextField : public TextField {
public:
    BaseTextField(std::string character, TextFieldStyle style);

    double spacingWidth;
    double spacingHeight;
};

// A text made of one field for each character, blanks included, so that a subclass can move each on its own.
// Lines start at x = 0, and a word that reaches the end of the area moves whole to the next. Its text and look are
// given once, since neither of its users changes them: so it has no setters, no clearing and no border. Nor does it
// answer textAreaHeight: both users read its height.
class TextFieldEffect : public SpriteComponent, public Readable {
public:
    // `leading` is extra room between the characters.
    TextFieldEffect(int textAreaWidth, std::string text, const TextFieldStyle& style, int leading = 0);

    const std::string& text() const override { return m_text; }
    const std::vector<BaseTextField*>& characters() const { return m_characters; }

protected:
    // Puts every character in its place in the text.
    void reposition();

    std::vector<BaseTextField*> m_characters;
    // Extra room between the characters.
    const int m_leading;

private:
    std::string m_text;
    int m_wrapAt;
};
