#pragma once

#include <list>
#include <string>
#include <string_view>

class XmlMapper;

// One player of this device.
struct SavePlayer {
    static constexpr const char* GUEST_ID = "LocalGuest";
    static constexpr const char* TYPE_GUEST = "guest";
    static constexpr const char* TYPE_FACEBOOK = "facebook";

    std::string id;
    std::string name;
    std::string type;
    std::string data; // The progress as XML text, as of the last save; empty when there is none yet.
    bool tutorialEnabled = true;
    double sfxVolume = 1;
    double musicVolume = 1;
    int pushNotificationTimestamp = 0; // When the lives reminder is due, in seconds of Unix time; 0 for none.
    int origin = 0;
    int level = 1;
    std::string facebookLink;

    void mapXml(XmlMapper& xml);
};

struct SavePlayerList {
    std::list<SavePlayer> players; // A list, so that a record stays where it is while others come and go.

    void mapXml(XmlMapper& xml);
};

// The save file.
struct SavePlayers {
    static constexpr const char* XML_NAME = "SPSC";

    std::string currentPlayer; // An id, or empty.
    SavePlayerList playersList;

    SavePlayer* getGuest();
    SavePlayer* getPlayer(std::string_view id);
    void removePlayer(std::string_view id);

    void mapXml(XmlMapper& xml);
};
