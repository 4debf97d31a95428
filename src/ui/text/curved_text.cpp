#include "ui/text/curved_text.h"

#include "core/pellar_utils.h"
#include "engine/text/utf8.h"

#include <cmath>

namespace {

// Added to each letter's box, and so to the bounds that callers place the caption by.
constexpr double LETTER_MARGIN = 5;

double letterWidth(std::string_view letter, const TextFieldStyle& style) {
    return std::trunc(measureText(letter, style).x);
}

} // namespace

CurvedText::CurvedText(std::string text, TextFieldStyle style, double radius, double startAngle, double endAngle)
    : m_text(std::move(text)), m_style(std::move(style)), m_radius(radius),
      m_startAngle(PellarUtils::toRadian(startAngle)),
      m_totalAngle(PellarUtils::toRadian(std::abs(startAngle) + std::abs(endAngle))) {
    layOutLetters();
}

void CurvedText::setText(std::string text) {
    m_text = std::move(text);
    layOutLetters();
}

double CurvedText::lettersWidth(std::string_view text, const TextFieldStyle& style) {
    double width = 0;
    for (const std::string& letter : utf8::characters(text))
        width += letterWidth(letter, style);
    return width;
}

TextFieldStyle CurvedText::fitted(std::string_view text, TextFieldStyle style, double radius, double halfAngle) {
    const double arch = radius * 2 * PellarUtils::toRadian(halfAngle);
    while (style.size > 1 && lettersWidth(text, style) > arch)
        --style.size;
    return style;
}

void CurvedText::layOutLetters() {
    // An empty text leaves the letters that were there.
    const std::vector<std::string> letters = utf8::characters(m_text);
    if (letters.empty())
        return;
    destroyChildren();

    std::vector<double> fieldWidth;
    double textWidth = 0;
    for (const std::string& letter : letters)
        textWidth += fieldWidth.emplace_back(letterWidth(letter, m_style));
    // A text longer than the arch has a gap below 0, and its letters overlap.
    const double arcLength = m_radius * m_totalAngle;
    const auto count = static_cast<double>(letters.size());
    const double gap = count > 1 ? (arcLength - textWidth) / (count - 1) : 0;
    double angle = m_startAngle + m_totalAngle / count;
    auto* holder = add<Sprite>();
    for (size_t i = 0; i < letters.size(); ++i) {
        // The step from the last letter, stepDegrees, is held in radians, as the angles are.
        if (i > 0)
            angle += (gap + (fieldWidth[i - 1] + fieldWidth[i]) / 2) / m_radius;
        TextField* field = holder->add<TextField>(letters[i], m_style)->autoSized(AutoSize::NONE);
        // The box's height is the letter's fieldHeight.
        field->setBoxSize(field->width() + LETTER_MARGIN, field->height() + LETTER_MARGIN);
        // Centred on its place by the negated size halved towards minus infinity, in whole pixels.
        field->setPivot(-std::floor(-std::trunc(field->width()) / 2), -std::floor(-std::trunc(field->height()) / 2));
        field->at(std::trunc(m_radius * std::sin(angle)), std::trunc(-m_radius * std::cos(angle)))->rotation = angle;
    }
    const Rect area = holder->bounds();
    holder->setPosition(-area.x, -area.y);
}
