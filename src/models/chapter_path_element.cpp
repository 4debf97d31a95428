/*
 * Maps the layout of a chapter's map to and from XML, and looks up its stretches and nodes by id.
 */
#include "models/chapter_path_element.h"

#include "engine/xml/xml_mapper.h"
#include "models/lookup.h"

#include <cmath>

namespace {

// A scale of 0, NaN or infinity becomes 1, so the picture keeps a finite size that is not nothing.
// A negative scale passes unchanged: -1 stays -1.
void mapScale(XmlMapper& xml, const char* name, double& scale) {
    xml.attribute(name, scale);
    if (scale == 0 || !std::isfinite(scale))
        scale = 1;
}

} // namespace

void ChapterLayeredElement::mapXml(XmlMapper& xml) {
    xml.attribute("x", x);
    xml.attribute("y", y);
    xml.attribute("rotation", rotation);
    mapScale(xml, "scaleX", scaleX);
    mapScale(xml, "scaleY", scaleY);
    xml.attribute("image", image);
}

void ChapterPathImage::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    // mapXml is not virtual and this one hides the base's, so the position, scale and image are
    // mapped only through this explicit call.
    ChapterLayeredElement::mapXml(xml);
}

void ChapterNode::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("x", x);
    xml.attribute("y", y);
}

// The result does not tell a missing node from one that stands at 0, 0.
Point ChapterPathElement::getNodePosition(std::string_view id) const {
    const ChapterNode* node = findBy(nodes, &ChapterNode::id, id);
    return node ? Point(node->x, node->y) : Point();
}

const ChapterPathImage* ChapterPathElement::getPathImage(std::string_view id) const {
    return findBy(paths, &ChapterPathImage::id, id);
}

void ChapterPathElement::mapXml(XmlMapper& xml) {
    xml.list("ChapterPathImage", paths);
    xml.list("ChapterNode", nodes);
    xml.list("ChapterLayeredElement", layersElements);
}
