/*
 * Turns an atlas description into plain numbers, checked against the page size it states.
 * readAtlasLayout validates the page first, then hands its size and scale to readPicture for each
 * child, and the first fault ends the reading with an error.
 */
#include "engine/assets/atlas_layout.h"

#include "engine/xml/xml_document.h"

namespace {

AtlasPicture readPicture(const XmlElement& element, Point pageSize, double pageScale) {
    // A picture's own scale wins over the page's.
    const double scale = element.number("scale", pageScale);
    if (scale <= 0)
        element.fail("a picture needs a scale above 0");
    const Rect region(element.number("x"), element.number("y"), element.number("width"), element.number("height"));
    if (region.x < 0 || region.y < 0 || region.right() > pageSize.x || region.bottom() > pageSize.y)
        element.fail("the picture does not lie on its page");

    // The region stays in texels, while the rest is divided by the scale: a region of 200 by 100
    // at scale 2 is placed as 100 by 50. Without a frame size, the region's size serves as the
    // picture's.
    return {element.text("name"),
            region,
            {element.number("frameX") / scale, element.number("frameY") / scale, region.width / scale,
             region.height / scale},
            {element.number("frameWidth", region.width) / scale, element.number("frameHeight", region.height) / scale},
            element.flag("flipX")};
}

} // namespace

AtlasLayout readAtlasLayout(const XmlElement& root) {
    AtlasLayout layout{root.integer("width"), root.integer("height"), {}};
    const double scale = root.number("scale", 1);
    if (layout.width <= 0 || layout.height <= 0 || scale <= 0)
        root.fail("an atlas needs a width, a height and a scale above 0");
    for (const XmlElement& element : root.children("SubTexture"))
        layout.pictures.push_back(readPicture(element, Point(layout.width, layout.height), scale));
    return layout;
}
