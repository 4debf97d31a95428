#pragma once

#include "engine/display/display_object.h"

// A filled rectangle, or a gradient between its corners' colours.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    Color color() const { return m_colors[0]; }
    // On an image the colour is a tint.
    void setColor(Color color) { m_colors.fill(color); }
    // Corners are numbered top left, top right, bottom left, bottom right.
    void setVertexColor(int corner, Color color) { m_colors.at(corner) = color; }
    void setVertexAlpha(int corner, double value) { m_alphas.at(corner) = value; }

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;
    // The corners of a part of the rectangle, with the colours that it has there.
    std::array<Corner, 4> cornersOf(const Rect& part) const;

    Point m_size;

private:
    std::array<Color, 4> m_colors;
    std::array<double, 4> m_alphas{1, 1, 1, 1};
};

// A picture on the stage.
class Image : public Quad {
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return m_texture; }
    // The image keeps its size, stretching the new picture if need be, until readjustSize is called.
    void setTexture(const Texture& texture) { m_texture = texture; }
    void readjustSize() { m_size = {m_texture.width(), m_texture.height()}; }

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    Texture m_texture;
};

// A picture whose four corners can be anywhere and show any point of it. Two corners in one place make a triangle.
// The picture must be untrimmed, as a render texture is: the corners reach whatever lies around it on its page.
class FreeImage : public DisplayObject {
public:
    explicit FreeImage(Texture picture);

    Texture texture;
    // In the order of a quad's. Texture coordinates run from 0 to 1 over the picture.
    std::array<Point, 4> positions;
    std::array<Point, 4> textureCoordinates{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    Color color = WHITE;

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;
};
