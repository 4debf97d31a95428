#pragma once

#include "ui/widgets/button.h"

class Image;

// The picture button, centred on its position. The picture's whole rectangle takes touches.
class TextureButton : public Button {
public:
    // `scaleOver` is the share of its size that it loses while it is held.
    explicit TextureButton(const Texture& texture, Callback callback = {}, bool flip = false, double scaleOver = 0.1);

    Image& image() const { return *m_image; }

private:
    Image* m_image;
};
