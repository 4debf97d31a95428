/*
 * Binds the tutorial structures to their XML names, one level per mapXml(): the document holds
 * definitions, and a definition its steps, board rows and spawn odds. The rows stay text until
 * gemTable() turns them into columns on demand, so the mapping itself does not check the shape of
 * a board.
 */
#include "models/tutorial/tutorial_definitions.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"

void TutorialStep::mapXml(XmlMapper& xml) {
    xml.attribute("index", index);
    xml.attribute("progressionEvent", progressionEvent);
    xml.attribute("characterAnimation", characterAnimation);
    xml.attribute("text", text);
    xml.attribute("startX", startX);
    xml.attribute("startY", startY);
    xml.attribute("specialAction", specialAction);
    xml.attribute("specialActionArgs", specialActionArgs);
    xml.attribute("autoPlay", autoPlay);
    xml.attribute("phoneAnchor", phoneAnchor);
}

void Row::mapXml(XmlMapper& xml) {
    xml.attribute("column", column);
}

std::vector<std::vector<std::string>> TutorialDefinition::gemTable() const {
    if (rows.size() != BOARD_SIZE)
        return {};
    std::vector<std::vector<std::string>> table(BOARD_SIZE);
    // Rows are stored top first, so walking them backwards puts the lowest gem at index 0 of its
    // column: table[2][0] is the third name of the last row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::vector<std::string> names = strings::split(row->column);
        // One row of the wrong length discards the columns begun so far, so a caller gets a full
        // square or nothing.
        if (names.size() != BOARD_SIZE)
            return {};
        for (int column = 0; column < BOARD_SIZE; ++column)
            table[column].push_back(names[column]);
    }
    return table;
}

void TutorialDefinition::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("stateDefinition", stateDefinition);
    xml.attribute("saveId", saveId);
    xml.attribute("showGo", showGo);
    xml.attribute("ignoreSave", ignoreSave);
    xml.attribute("charaterId", charaterId);
    xml.list("Steps", "step", steps);
    xml.list("GemTable", "row", rows);
    xml.childOrEmpty("SpawnOdds", spawnOdds);
}

void TutorialDefinitions::mapXml(XmlMapper& xml) {
    xml.list("Tutorial", definitions);
}
