/*
 * Turns typed characters and key presses into edits of one line. type() and backspace() each work
 * out the whole new text and pass it to edit(), which updates the field, scrolls it and then emits
 * the change.
 */
#include "engine/text/text_input.h"

#include "engine/animation/tween.h"
#include "engine/display/image.h"
#include "engine/runtime.h"
#include "engine/text/utf8.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

constexpr double PADDING = 3;
constexpr double CARET_WIDTH = 2;
constexpr double BLINK_TIME = 0.5;

} // namespace

TextInput::TextInput(double width, double height, TextFieldStyle style, int maxCharacters, const TextInputFrame& frame)
    : m_maxCharacters(maxCharacters) {
    // The border lies inside the field's box, as a plain box's does.
    const double border = frame.style.borderThickness;
    add<Image>(roundedRectTexture(width - 2 * border, height - 2 * border, frame.cornerRadius, frame.style));

    // Rounded corners push the text further in: border 1 and radius 10 give 3 + 5 = 8, the plain
    // frame 3 + 1 = 4.
    const double padding = PADDING + std::max(border, frame.cornerRadius / 2);
    m_view = add<Sprite>();
    m_view->x = padding;
    m_view->clipRect = Rect{0, 0, width - 2 * padding, height};
    // Reads the colour before the style is moved into the field below.
    m_caret = m_view->add<Quad>(CARET_WIDTH, height - 2 * PADDING, style.color);
    m_caret->y = PADDING;
    // The free width keeps a long line from wrapping or shrinking, so it can outgrow the view and
    // be scrolled.
    m_field = m_view->add<TextField>(0, height, "", std::move(style))->autoSized(AutoSize::HORIZONTAL);
    showEndOfText();
}

void TextInput::onAddedToStage() {
    // Coming onto the stage again must not connect the signals twice.
    if (std::exchange(m_hasKeyboard, true))
        return;
    platform::current().window().setTextInput(true);
    runtime().textTyped.connect(this, [this](const std::string& characters) { type(characters); });
    runtime().keyPressed.connect(this, [this](Key key) {
        if (key == Key::BACKSPACE)
            backspace();
    });
    defaultJuggler().tween(this, m_caret, BLINK_TIME).fadeTo(0).ease(Ease::IN_OUT).repeat(Tween::ENDLESS).reverse();
}

void TextInput::onDestroy() {
    if (m_hasKeyboard)
        platform::current().window().setTextInput(false);
}

void TextInput::type(std::string_view characters) {
    std::u32string printable = utf8::decode(characters);
    std::erase_if(printable, [](char32_t character) { return character < ' '; });
    // The limit applies to the joined text: with 8 of 10 characters taken, typing 3 keeps the
    // first 2.
    edit(utf8::substring(text() + utf8::encode(printable), 0, m_maxCharacters));
}

void TextInput::backspace() {
    edit(utf8::substring(text(), 0, utf8::length(text()) - 1));
}

void TextInput::edit(const std::string& newText) {
    // The connections outlast a stay on the stage, so input is ignored while the field is off it.
    if (newText == text() || !onStage())
        return;
    m_field->setText(newText);
    showEndOfText();
    changed.emit(newText);
}

void TextInput::showEndOfText() {
    // In a view 100 wide, a field of 130 moves to -32, leaving 2 for the caret; a field of 50
    // stays at 0.
    m_field->x = std::min(0.0, m_view->clipRect->width - CARET_WIDTH - m_field->width());
    m_caret->x = m_field->x + m_field->textBounds().right();
}
