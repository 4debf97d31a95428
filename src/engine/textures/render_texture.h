#pragma once

#include "engine/display/display_object.h"

// A picture that display objects are drawn into:
//
//     RenderTexture banner(820, 140);
//     banner.draw(*group);
//     group->destroy();
//     add<Image>(banner.texture());
//
// Drawing only takes note of how the object looks at that moment. The pixels are made when the picture is first shown,
// at the window's scale, so a run without pictures pays next to nothing. Copies share one picture, and its textures
// keep it alive.
class RenderTexture {
public:
    // Clear at first. The size is in logical pixels.
    RenderTexture(double width, double height);

    // It shows whatever has been drawn by the time it is seen, so an image of it follows every redraw.
    const Texture& texture() const { return m_texture; }

    // Draws the object on top, with its own position, alpha and blend mode, even if it is hidden or has no parent.
    // Components set themselves up on the stage: one that has never been there is still empty.
    void draw(DisplayObject& object);
    // As draw, with `transform` in place of the object's own.
    void draw(DisplayObject& object, const Matrix& transform);
    void draw(const Texture& texture, const DrawState& state = {}, Color tint = WHITE);
    void clear();
    // Lets the texels of that picture's page go whenever this picture has been made from them, for a page that
    // nothing else shows. They come back when this picture is made again, as for a window of another size.
    void releaseAfterUse(const Texture& source);

private:
    class Page;

    std::shared_ptr<Page> m_page;
    Texture m_texture;
};
