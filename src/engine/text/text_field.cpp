/*
 * Holds a text, its style and its box, and lays the text out only when a size or a drawing needs
 * it. Setters that change one of these end in invalidate(), which drops the cached layout and
 * tells the renderer. The next layout() call, from measuring or from draw(), builds it anew.
 */
#include "engine/text/text_field.h"

#include "engine/text/text_renderer.h"

TextField::TextField(double width, double height, std::string text, TextFieldStyle style)
    : m_text(std::move(text)), m_style(std::move(style)), m_box{.size = {width, height}} {}

TextField::TextField(std::string text, TextFieldStyle style)
    : m_text(std::move(text)), m_style(std::move(style)), m_box{.autoSize = AutoSize::BOTH} {}

TextField::~TextField() = default;

TextField* TextField::at(double left, double top) {
    setPosition(left, top);
    return this;
}

TextField* TextField::centeredAt(double centerX, double centerY) {
    centerPivot();
    return at(centerX, centerY);
}

TextField* TextField::aligned(HAlign horizontal, VAlign vertical) {
    m_box.hAlign = horizontal;
    m_box.vAlign = vertical;
    invalidate();
    return this;
}

TextField* TextField::autoSized(AutoSize directions) {
    // Must come before the mode changes, since boxSize() answers by the old mode: a field that was
    // sized to its text would otherwise fall back to the stored size, zero if none was ever given.
    m_box.size = boxSize();
    m_box.autoSize = directions;
    invalidate();
    return this;
}

void TextField::setText(std::string text) {
    // An equal text keeps the layout and the renderer's work.
    if (text == m_text)
        return;
    m_text = std::move(text);
    invalidate();
}

void TextField::setStyle(TextFieldStyle style) {
    if (style == m_style)
        return;
    m_style = std::move(style);
    invalidate();
}

void TextField::setBoxSize(double width, double height) {
    m_box.size = {width, height};
    invalidate();
}

Point TextField::boxSize() const {
    return m_box.autoSize == AutoSize::NONE ? m_box.size : layout().boxSize;
}

const TextLayout& TextField::layout() const {
    if (!m_layout)
        m_layout = layOutText(m_text, m_style, m_box);
    return *m_layout;
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    const Point size = boxSize();
    // The whole box counts, even where the text fills less of it.
    return matrix.apply(Rect{0, 0, size.x, size.y});
}

void TextField::draw(Painter& painter, const DrawState& state) {
    if (m_text.empty())
        return;
    if (!m_renderer)
        m_renderer = std::make_unique<TextRenderer>();
    m_renderer->draw(painter, state, layout(), m_style);
}

void TextField::invalidate() {
    m_layout.reset();
    if (m_renderer)
        m_renderer->invalidate();
}
