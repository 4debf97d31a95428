#pragma once

#include "engine/display/display_object.h"
#include "engine/text/text_layout.h"

class TextRenderer;

// Something on the stage that can be read as one text, however it is drawn.
class Readable {
public:
    virtual const std::string& text() const = 0;

protected:
    ~Readable() = default;
};

// A styled text in a box, centred both ways unless told otherwise:
//
//     m_title = add<TextField>(400, 60, utf8::upper(title), Styles::bookTitle)->centeredAt(0, -120);
//
// It wraps at the box's width and always shrinks to fit, so nothing is clipped; filters may reach beyond the box.
// Setting and measuring are cheap. Pixels are made when the field is drawn, at the scale it has on the screen.
class TextField : public DisplayObject, public Readable {
public:
    TextField(double width, double height, std::string text, TextFieldStyle style);
    // A field exactly as large as its text, now and after every change.
    TextField(std::string text, TextFieldStyle style);
    ~TextField() override;

    // These return the field, so that it is made and placed in one statement.
    TextField* at(double left, double top);
    // Puts the pivot in the middle of the box as it is now, and that at the point.
    TextField* centeredAt(double centerX, double centerY);
    TextField* aligned(HAlign horizontal, VAlign vertical = VAlign::CENTER);
    // Switching it off leaves the box the size that it had taken.
    TextField* autoSized(AutoSize directions);

    const std::string& text() const override { return m_text; }
    void setText(std::string text);

    const TextFieldStyle& style() const { return m_style; }
    void setStyle(TextFieldStyle style);
    void setColor(Color color) { setStyle(m_style.withColor(color)); }
    void setFontSize(double size) { setStyle(m_style.withSize(size)); }

    // Unlike those of other display objects, these resize the box and leave the scale alone.
    void setWidth(double value) { setBoxSize(value, m_box.size.y); }
    void setHeight(double value) { setBoxSize(m_box.size.x, value); }
    void setBoxSize(double width, double height);
    Point boxSize() const;

    // What the lines take up of the box.
    Rect textBounds() const { return layout().bounds; }
    const TextLayout& layout() const;

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    void invalidate();

    std::string m_text;
    TextFieldStyle m_style;
    TextBox m_box;
    mutable std::optional<TextLayout> m_layout;
    // Made at the first draw.
    std::unique_ptr<TextRenderer> m_renderer;
};
