/*
 * Maps the device's player records to and from the save file and finds them by id or type, handing
 * out pointers into the list that hold until that record is removed.
 */
#include "models/save/save_players.h"

#include "engine/xml/xml_mapper.h"
#include "models/lookup.h"

void SavePlayer::mapXml(XmlMapper& xml) {
    xml.attribute("n", name);
    xml.attribute("id", id);
    xml.attribute("t", type);
    xml.attribute("d", data);
    xml.attribute("te", tutorialEnabled);
    // A save is outside input: a volume out of its range is named and read into it, not handed to the mixer.
    xml.attribute("s", sfxVolume, 0, 1);
    xml.attribute("m", musicVolume, 0, 1);
    xml.attribute("pnt", pushNotificationTimestamp);
    xml.attribute("og", origin);
    xml.attribute("l", level);
    xml.attribute("fl", facebookLink);
    // Levels start at 1, the member's default, so a 0 that was read is raised to it.
    if (xml.reading() && level == 0)
        level = 1;
}

void SavePlayerList::mapXml(XmlMapper& xml) {
    xml.list("Ps", "SavePlayer", players);
}

SavePlayer* SavePlayers::getGuest() {
    return findBy(playersList.players, &SavePlayer::type, SavePlayer::TYPE_GUEST);
}

SavePlayer* SavePlayers::getPlayer(std::string_view id) {
    return findBy(playersList.players, &SavePlayer::id, id);
}

void SavePlayers::removePlayer(std::string_view id) {
    // The record is looked up before anything is removed and then matched by address: of two
    // records with one id just the first goes, and for an unknown id the null pointer matches
    // nothing.
    playersList.players.remove_if([first = getPlayer(id)](const SavePlayer& player) { return &player == first; });
}

void SavePlayers::mapXml(XmlMapper& xml) {
    xml.attribute("cp", currentPlayer);
    xml.childOrEmpty("spl", playersList);
}
