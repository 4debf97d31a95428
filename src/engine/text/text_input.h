#pragma once

#include "engine/display/sprite.h"
#include "engine/text/text_field.h"

class Quad;

// A framed line that the player types into. It takes the keyboard when it comes onto the stage or is touched.
class TextInput : public Sprite {
public:
    TextInput(double width, double height, TextFieldStyle style, int maxCharacters);

    // With the whole text, after each change that the player makes.
    Signal<const std::string&> changed;

    const std::string& text() const { return m_text; }

    // The field that typing goes to, or null.
    static TextInput* focused();
    // Appends what fits, without control characters.
    void type(std::string_view characters);
    void backspace();

protected:
    void onAddedToStage() override;

private:
    void focus();
    void edit(std::string text);
    void showEndOfText();

    static Handle<TextInput> s_focused;

    int m_maxCharacters;
    std::string m_text;
    Handle<Sprite> m_view;
    Handle<TextField> m_field;
    Handle<Quad> m_caret;
};
