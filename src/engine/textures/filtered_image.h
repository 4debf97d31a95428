#pragma once

#include "engine/display/image.h"
#include "engine/text/filters.h"

// A picture with a drop shadow, a glow or any other filters, which add nothing to its bounds:
//
//     add<FilteredImage>(texture, Filters{DropShadowFilter{.alpha = 0.5}});
//
// They are painted once, when it is first shown. To filter a group, draw it into a RenderTexture.
class FilteredImage : public Quad {
public:
    FilteredImage(const Texture& texture, Filters filters);

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    // What the filtered picture covers of the image's own space.
    Rect m_area;
    Texture m_filtered;
};
