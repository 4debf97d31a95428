#pragma once

#include "engine/display/image.h"

// A blurred copy of a picture's outline behind it. The defaults are the game's usual drop shadow; at a distance of 0
// it is an outer glow.
struct Shadow {
    double distance = 4;
    // Radians clockwise from the right.
    double angle = PI / 4;
    Color color = BLACK;
    double alpha = 0.5;
    // The width of the soft edge, half of it outside the outline.
    double blur = 4;
    // Multiplies the opacity of the soft edge: a great strength makes it a solid band.
    double strength = 1;
    // Shows only the part of the shadow that the picture would leave uncovered, and not the picture.
    bool knockout = false;
};

// An image with a drop shadow or an outer glow, which adds nothing to its bounds. The shadow is cast by the texture
// given here; for a group's shadow, draw the group into a RenderTexture.
class ShadowedImage : public Image {
public:
    explicit ShadowedImage(const Texture& texture, const Shadow& shadow = {});

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    Texture m_shadow;
    Point m_shadowOrigin;
    double m_shadowAlpha;
    bool m_knockout;
};
