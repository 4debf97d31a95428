#pragma once

#include "engine/display/image.h"

#include <initializer_list>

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

// What becomes of the page of a picture's own image once a picture of its layers is made.
enum class BasePage {
    KEPT,
    // Nothing else shows it: its texels go, and come back only to make the picture again.
    RELEASED,
};

// Draws `layers`, the first at the bottom, into one picture of `base`'s own space, and shows that on `base`, opaque, in
// place of them all: the other layers are hidden. Where they never move apart, one opaque layer on one page is what
// gets drawn again beneath whatever changes above it. `base` is one of the layers. Where the base has no area, or
// another layer lies outside the base's parent, the base keeps its picture and the layers stay: says whether it was
// made.
bool showAsOnePicture(Image& base, std::initializer_list<DisplayObject*> layers, BasePage page = BasePage::KEPT);
