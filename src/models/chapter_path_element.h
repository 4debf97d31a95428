#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>
#include <vector>

class XmlMapper;

// A decoration on a chapter's map. Its position is that of the picture's centre, in whole pixels of the map.
struct ChapterLayeredElement {
    int x = 0;
    int y = 0;
    int rotation = 0; // Degrees, clockwise.
    double scaleX = 1;
    double scaleY = 1;
    std::string image;

    void mapXml(XmlMapper& xml);
};

// The stretch of path from one level to the next. Its grey picture is `image` followed by "b".
struct ChapterPathImage : ChapterLayeredElement {
    std::string id;

    void mapXml(XmlMapper& xml);
};

struct ChapterNode {
    std::string id;
    int x = 0;
    int y = 0;

    void mapXml(XmlMapper& xml);
};

// The layout of a chapter's map.
struct ChapterPathElement {
    static constexpr const char* XML_NAME = "ChapterPathElement";

    std::vector<ChapterPathImage> paths;
    std::vector<ChapterNode> nodes;
    std::vector<ChapterLayeredElement> layersElements;

    // The id of a level's node, of the stretch that leaves it, and of the animation along that stretch.
    static std::string idOf(int level) { return "level_" + std::to_string(level); }

    // The origin for a node that is missing.
    Point getNodePosition(std::string_view id) const;
    const ChapterPathImage* getPathImage(std::string_view id) const;

    void mapXml(XmlMapper& xml);
};
