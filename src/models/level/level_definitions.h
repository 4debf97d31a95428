#pragma once

#include "models/level/board_layout.h"
#include "models/level/bonus_config.h"
#include "models/level/objective_item.h"
#include "models/level/space_points.h"

#include <optional>
#include <string_view>

// A mouse that its level says nothing more of is a sturdy, far-hopping Toto.
struct MouseModel {
    int health = 5;
    std::string skinName = "toto";
    bool flying = false;
    int distancePerMove = 7;

    void mapXml(XmlMapper& xml);
};

// A level's limits, objectives and board. Its open flag and atlas name are read by nothing, so they are not kept, and
// its power-ups only as their list.
struct ChapterLevel {
    static constexpr size_t OBJECTIVES_PLAYED = 3;

    ObjectiveList objectiveList;
    BrickLayer destroyableLayer;
    std::optional<GemBoard> gemBoard; // Without one the board is random.
    SpawnOdds spawnOdds;
    std::vector<MouseModel> mice;

    int id = 0;
    int moves = 0;
    int time = 0;        // Seconds.
    int bonusGemReq = 0; // Chapter items that fill the event meter.
    bool hideBar = false;
    std::string chapterArgs; // The variant of the chapter's script, and its numbers, joined by ",".
    std::string blockGrid;   // A texture of the level's store, or empty.
    unsigned bloackGridOutline = 0;
    std::vector<std::string> powerupsArray; // Offered before the level starts.
    std::string recommendedPowerup;
    std::string tutorialTrigger;

    bool isMoveBased() const { return time == 0 && moves > 0; }
    // The objectives that take part in the level.
    std::vector<ObjectiveItem*> getObjectiveItems();
    ObjectiveItem* getMainObjective();
    bool hasObjective(std::string_view objectiveId) const;
    // 0 for an objective that the level does not have.
    int getStars(std::string_view objectiveId) const;

    void mapXml(XmlMapper& xml);
};

// One level file.
struct LevelDefinitions {
    static constexpr const char* XML_NAME = "LevelDefinitions";

    ChapterLevel chapterLevel;
    SpacePoints spacePoints;
    std::optional<BonusConfig> bonusConfig; // On a chapter's last level.

    void mapXml(XmlMapper& xml);
};
