#pragma once

#include "engine/geometry.h"

#include <string>
#include <vector>

class XmlElement;

// One picture of an atlas, where its description puts it on the page.
struct AtlasPicture {
    std::string name;
    Rect region;    // In texels of the page.
    Rect placement; // Within the picture, in its logical pixels.
    Point size;
    bool flipX = false;
};

// What an atlas's description says, without its page.
struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<AtlasPicture> pictures;
};

// Reads no pixels. Throws an XmlError for a page without a size, or a picture that does not lie on it.
AtlasLayout readAtlasLayout(const XmlElement& root);
