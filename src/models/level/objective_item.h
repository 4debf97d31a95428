#pragma once

#include <string>
#include <vector>

class XmlMapper;

// One objective of a level, together with its progress in the level being played.
struct ObjectiveItem {
    static constexpr const char* PROGRESS_DECREMENT = "progressTag.decrement";
    static constexpr const char* PROGRESS_INCREMENT = "progressTag.increment";
    static constexpr const char* PROGRESS_NONE = "progressTag.none";

    std::string id; // Begins with "a", "b" or "c". The save remembers completed objectives by it.
    int stars = 0;
    std::string type; // The name of the event that counts it.
    bool mainObjective = false;
    std::string descriptionText; // A phrase key.
    std::vector<std::string> descriptionArgs;
    int value = 0;
    std::string icon; // A texture of the common store, or empty.
    std::string progressTag;

    bool done = false;
    int valueDone = 0;

    void mapXml(XmlMapper& xml);
};

struct ObjectiveList {
    std::vector<ObjectiveItem> elements;

    void mapXml(XmlMapper& xml);
};
