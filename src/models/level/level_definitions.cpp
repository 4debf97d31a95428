/*
 * Ties the members of a level file's records to their XML names, and answers questions about a
 * level's objectives. LevelDefinitions::mapXml is the top: it hands its parts to the mapper, and
 * each part has a mapXml that names its own members, down to a single mouse or objective. The
 * objective queries search the list that this mapping fills, so they find nothing in a level that
 * has not been read.
 */
#include "models/level/level_definitions.h"

#include "engine/xml/xml_mapper.h"
#include "models/lookup.h"

// done and valueDone are left out: they are progress in play, and neither come from the level file
// nor go into it.
void ObjectiveItem::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("stars", stars);
    xml.attribute("type", type);
    xml.attribute("mainObjective", mainObjective);
    xml.attribute("descriptionText", descriptionText);
    xml.attribute("descriptionArgs", descriptionArgs);
    xml.attribute("value", value);
    xml.attribute("icon", icon);
    xml.attribute("progressTag", progressTag);
}

void ObjectiveList::mapXml(XmlMapper& xml) {
    xml.list("ObjectiveItem", elements);
}

void BonusCharacterAnimatoinConfig::mapXml(XmlMapper& xml) {
    xml.attribute("alias", alias);
    xml.attribute("pivotX", pivotX);
    xml.attribute("pivotY", pivotY);
}

void BonusCharacterConfig::mapXml(XmlMapper& xml) {
    xml.attribute("classPath", classPath);
    // The attribute is called alias but fills name; the alias members are the frame prefixes of
    // the four runs below.
    xml.attribute("alias", name);
    xml.attribute("health", health);
    xml.childOrEmpty("Hit", hit);
    xml.childOrEmpty("Idle", idle);
    xml.childOrEmpty("Win", win);
    xml.childOrEmpty("Lose", lose);
}

void BonusConfig::mapXml(XmlMapper& xml) {
    xml.attribute("title", title);
    xml.child("BonusCharacterConfig", characterConfig);
}

void MouseModel::mapXml(XmlMapper& xml) {
    // Asking first keeps the member's default when the attribute is left out, so a bare mouse has
    // 5 health, the skin toto and a distancePerMove of 7.
    if (xml.has("health"))
        xml.attribute("health", health);
    if (xml.has("skinName"))
        xml.attribute("skinName", skinName);
    xml.attribute("flying", flying);
    if (xml.has("distancePerMove"))
        xml.attribute("distancePerMove", distancePerMove);
}

// Takes the first three in list order: of five objectives, the last two are not returned. The
// pointers lead into the elements vector and dangle once it reallocates.
std::vector<ObjectiveItem*> ChapterLevel::getObjectiveItems() {
    std::vector<ObjectiveItem*> items;
    for (ObjectiveItem& item : objectiveList.elements)
        if (items.size() < OBJECTIVES_PLAYED)
            items.push_back(&item);
    return items;
}

// Searches the whole list, not just the first three, and gives null when no objective is flagged.
ObjectiveItem* ChapterLevel::getMainObjective() {
    return findBy(objectiveList.elements, &ObjectiveItem::mainObjective, true);
}

bool ChapterLevel::hasObjective(std::string_view objectiveId) const {
    return findBy(objectiveList.elements, &ObjectiveItem::id, objectiveId) != nullptr;
}

int ChapterLevel::getStars(std::string_view objectiveId) const {
    const ObjectiveItem* item = findBy(objectiveList.elements, &ObjectiveItem::id, objectiveId);
    // An objective worth no stars gives 0 too; hasObjective tells the two apart.
    return item ? item->stars : 0;
}

void ChapterLevel::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("moves", moves);
    xml.attribute("time", time);
    xml.attribute("bonusGemReq", bonusGemReq);
    // One shipped level writes hidebar, which is not read, so its meter shows.
    xml.attribute("hideBar", hideBar);
    xml.attribute("chapterArgs", chapterArgs);
    xml.attribute("blockGrid", blockGrid);
    xml.attribute("bloackGridOutline", bloackGridOutline);
    xml.attribute("powerups", powerupsArray);
    xml.attribute("recommendedPowerup", recommendedPowerup);
    xml.attribute("tutorialTrigger", tutorialTrigger);
    xml.child("ObjectiveList", objectiveList);
    xml.child("BrickLayer", destroyableLayer);
    xml.child("GemBoard", gemBoard);
    xml.child("SpawnOdds", spawnOdds);
    xml.list("Mice", "Mouse", mice);
}

void LevelDefinitions::mapXml(XmlMapper& xml) {
    xml.child("BonusConfig", bonusConfig);
    xml.child("ChapterLevel", chapterLevel);
    xml.child("SpacePoints", spacePoints);
}
