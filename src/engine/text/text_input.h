#pragma once

#include "engine/display/sprite.h"
#include "engine/text/text_field.h"
#include "engine/textures/shapes.h"

class Quad;

// What lies behind a typed line: a plain grey-edged black box unless a screen gives its own.
struct TextInputFrame {
    ShapeStyle style{.fill = BLACK, .borderThickness = 1, .border = 0x888888};
    double cornerRadius = 0;
};

// A framed line that the player types into, with the caret at its end. It has the keyboard from the moment it comes
// onto the stage, so only one should show at a time.
class TextInput : public Sprite {
public:
    TextInput(double width, double height, TextFieldStyle style, int maxCharacters, const TextInputFrame& frame = {});

    // With the whole text, after each change that the player makes.
    Signal<const std::string&> changed;

    const std::string& text() const { return m_field->text(); }

protected:
    void onAddedToStage() override;
    void onDestroy() override;

private:
    void type(std::string_view characters);
    void backspace();
    void edit(const std::string& newText);
    void showEndOfText();

    int m_maxCharacters;
    bool m_hasKeyboard = false;
    Handle<Sprite> m_view;
    Handle<TextField> m_field;
    Handle<Quad> m_caret;
};
