/*
 * Leaves touch behaviour to the base button and adds one picture, pivoted on whole pixels.
 */
#include "ui/widgets/texture_button.h"

#include "engine/display/image.h"

TextureButton::TextureButton(const Texture& texture, Callback callback, bool flip, double scaleOver)
    : Button(std::move(callback), {.give = scaleOver, .mirrored = flip}), m_image(add<Image>(texture)) {
    m_image->centerPivotOnWholePixels();
}
