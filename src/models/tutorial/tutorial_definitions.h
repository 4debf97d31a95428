#pragma once

#include "models/level/board_layout.h"

#include <optional>
#include <string>
#include <vector>

class XmlMapper;

// One speech bubble of a tutorial, and what the player must do to get past it. docs/formats.md has the grammars.
struct TutorialStep {
    int index = 0; // Only for error texts: steps play in document order.
    std::string progressionEvent;
    std::string characterAnimation;
    std::string text; // A phrase key.
    // The bubble's place on tablets; 0 for the usual one.
    int startX = 0;
    int startY = 0;
    std::string specialAction; // The name of an event.
    std::optional<std::string> specialActionArgs;
    bool autoPlay = false;
    std::string phoneAnchor;

    void mapXml(XmlMapper& xml);
};

// One line of a tutorial's board.
struct Row {
    std::string column; // Its gems' names from the left, joined by ",".

    void mapXml(XmlMapper& xml);
};

// A short scripted lesson.
struct TutorialDefinition {
    std::string id;
    std::string stateDefinition; // The dotted name of the class that runs it.
    int saveId = 0;              // Negative for one that never runs.
    bool showGo = false;
    bool ignoreSave = false;
    std::string charaterId;
    std::vector<TutorialStep> steps;
    std::vector<Row> rows; // Top first.
    SpawnOdds spawnOdds;

    // Columns from the left, each from the bottom up. Empty without a board, or with one that is not seven by seven.
    std::vector<std::vector<std::string>> gemTable() const;

    void mapXml(XmlMapper& xml);
};

// The document "tutorialDefinitions".
struct TutorialDefinitions {
    static constexpr const char* XML_NAME = "TutorialDefinitions";

    std::vector<TutorialDefinition> definitions;

    void mapXml(XmlMapper& xml);
};
