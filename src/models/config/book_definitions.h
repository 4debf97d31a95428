#pragma once

#include <string>
#include <vector>

class XmlMapper;

struct ChapterItem {
    std::string id;
    std::string callClass; // The full name of the chapter's level state.
    int levels = 0;

    void mapXml(XmlMapper& xml);
};

struct ChapterList {
    std::vector<ChapterItem> elements;

    void mapXml(XmlMapper& xml);
};

// A book's chapters, in order.
struct BookDefinitions {
    static constexpr const char* XML_NAME = "BookDefinitions";

    std::string id;
    ChapterList chapterList;

    void mapXml(XmlMapper& xml);
};
