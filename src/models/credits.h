#pragma once

#include <string>
#include <vector>

class XmlMapper;

// One line, shown as it is written.
struct SectionItem {
    std::string name;

    void mapXml(XmlMapper& xml);
};

// A heading and its lines. One without lines opens a group of sections.
struct Section {
    std::string type; // A phrase key.
    std::vector<SectionItem> sectionItems;

    void mapXml(XmlMapper& xml);
};

// The credits file.
struct Credits {
    static constexpr const char* XML_NAME = "Credits";

    std::string game;
    std::vector<Section> sections;

    void mapXml(XmlMapper& xml);
};
