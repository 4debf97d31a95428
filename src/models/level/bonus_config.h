#pragma once

#include <string>

class XmlMapper;

// One of a boss's frame runs.
struct BonusCharacterAnimatoinConfig {
    std::string alias; // The prefix of its frames in the level's store.
    int pivotX = 0, pivotY = 0;

    void mapXml(XmlMapper& xml);
};

// The boss of a bonus game.
struct BonusCharacterConfig {
    std::string classPath;
    std::string name;
    int health = 0; // 0 leaves the boss's own.
    BonusCharacterAnimatoinConfig hit, idle, win, lose;

    void mapXml(XmlMapper& xml);
};

// The bonus game of a chapter's last level.
struct BonusConfig {
    std::string title; // A phrase key.
    BonusCharacterConfig characterConfig;

    void mapXml(XmlMapper& xml);
};
