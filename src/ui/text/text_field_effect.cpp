/*
 * Lays a text out one character at a time. The constructor makes a field for each UTF-8 character,
 * then reposition walks them in order with a pen. The pen moves by sizes measured before a field's
 * box gets its margin, so the margin does not spread the text.
 */
#include "ui/text/text_field_effect.h"

#include "engine/text/utf8.h"

#include <cmath>

namespace {

constexpr double CHARACTER_MARGIN = 10;

} // namespace

BaseTextField::BaseTextField(std::string character, TextFieldStyle style)
    : TextField(std::move(character), std::move(style)), spacingWidth(width()), spacingHeight(textBounds().height) {
    autoSized(AutoSize::NONE);
    setBoxSize(width() + CHARACTER_MARGIN, height() + CHARACTER_MARGIN);
}

TextFieldEffect::TextFieldEffect(int textAreaWidth, std::string text, const TextFieldStyle& style, int leading)
    : m_leading(leading), m_text(std::move(text)), m_wrapAt(textAreaWidth - static_cast<int>(style.size / 4)) {
    for (const std::string& character : utf8::characters(m_text))
        m_characters.push_back(add<BaseTextField>(character, style));
    reposition();
}

void TextFieldEffect::reposition() {
    Point pen;
    const auto place = [&](BaseTextField* character) {
        character->setPosition(pen);
        pen.x = std::trunc(pen.x + character->spacingWidth + m_leading + 1);
    };

    size_t lineStart = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i < m_characters.size(); ++i) {
        if (m_characters[i]->text() == " ")
            wordStart = i + 1;
        // A word that is wider than the area runs past its end.
        if (i > 0 && pen.x >= m_wrapAt && wordStart > lineStart) {
            // Characters of this word already stand on the old line, so they are placed again from
            // x = 0. In "ab cd", if the pen passes the limit at "d", "c" moves down first and "d"
            // follows it.
            pen = {0, std::trunc(pen.y + m_characters[i - 1]->spacingHeight)};
            lineStart = wordStart;
            for (size_t moved = wordStart; moved < i; ++moved)
                place(m_characters[moved]);
        }
        place(m_characters[i]);
    }
}
