#pragma once

#include <string>
#include <vector>

class XmlMapper;

// One place of the border or the garden, and what stands there at the start. The rings' managers work on copies, and
// keep what stands there later; the arguments are kept only as their list, which is all that anything reads.
struct Slot {
    int id = 0;
    std::string type; // One of SpacePoints' constants.
    int score = 0;
    int x = 0, y = 0;   // On the tablet stage, until SpacePoints::usePhonePositions.
    int x2 = 0, y2 = 0; // On the phone stage.
    std::vector<std::string> argsArray{""};

    // Beyond the end of the list an argument is empty, and as a number 0.
    std::string arg(size_t index) const;
    int intArg(size_t index) const;
    // The walker hops here, whatever the slot's type.
    bool isHop() const;

    void mapXml(XmlMapper& xml);
};

// A ring's slots, in id order. Both rings run clockwise from the bottom left corner.
struct SlotRing {
    std::vector<Slot> slot;

    void mapXml(XmlMapper& xml);
};
using BorderSpace = SlotRing;
using GardenSpace = SlotRing;

// The two rings around a level's board, and the names of what can stand on them.
struct SpacePoints {
    BorderSpace borderSpace;
    GardenSpace gardenSpace;

    // Copies x2, y2 into x, y, so that readers need not know the device.
    void usePhonePositions();
    void mapXml(XmlMapper& xml);

    // Neither of these places anything.
    static constexpr const char* EMPTY = "";
    static constexpr const char* BONUS = "bonus";

    // Power-up pick-ups on the border.
    static constexpr const char* BOMB = "bomb";
    static constexpr const char* MULTIPLIER = "multiplier";
    static constexpr const char* HOUR_GLASS = "hour_glass";
    static constexpr const char* HYPER_STAR = "hyper_star";
    static constexpr const char* CROSS_FIRE = "cross_fire";
    static constexpr const char* LINE_CRASHER = "line_crasher";

    // Wonderland: on the border, then in the garden.
    static constexpr const char* RABBIT_CAKE = "rabbit_cake";
    static constexpr const char* MUSICNOTE = "musicnote";
    static constexpr const char* ACORN = "acorn";
    static constexpr const char* CUP = "cup";
    static constexpr const char* ROSE = "rose";
    static constexpr const char* GAVEL = "gavel";
    static constexpr const char* MUSHROOM = "mushroom";
    static constexpr const char* WILD_FLOWER = "wild_flower";
    static constexpr const char* TEAPOT = "teapot";
    static constexpr const char* FLAMINGO = "flamingo";
    static constexpr const char* HOOP = "hoop";
    static constexpr const char* CARD_SOLDIER = "card_soldier";

    // Oz: on the border, on both rings (the munchkins), then in the garden.
    static constexpr const char* STRAW = "straw";
    static constexpr const char* OILCAN = "oil_can";
    static constexpr const char* GOGGLE = "goggle";
    static constexpr const char* TORCHE = "torche";
    static constexpr const char* CRYSTALBALL = "cristalball";
    static constexpr const char* MUNCHKIN_BOY = "munchkin_boy";
    static constexpr const char* MUNCHKIN_GIRL = "munchkin_girl";
    static constexpr const char* CROW = "crow";
    static constexpr const char* EMERALD = "emerald";
    static constexpr const char* LOGS = "logs";
    static constexpr const char* KALIDAH = "kalidah";
    static constexpr const char* FLYINGMONKEY = "flying_monkey";

    // Dracula: on the border, then in the garden.
    static constexpr const char* COMPASS = "compass";
    static constexpr const char* BIRD = "bird";
    static constexpr const char* LUGGAGE = "luggage";
    static constexpr const char* HOLY_WATER = "holy_water";
    static constexpr const char* STAKE = "stake";
    static constexpr const char* DIRT = "dirt";
    static constexpr const char* BLACK_ROSE = "black_rose";
    static constexpr const char* LOVE_LETTER = "love_letter";
    static constexpr const char* SPIDER = "spider";
    static constexpr const char* UNLIT_TORCH = "unlit_torch";
    static constexpr const char* CANDLE_STICK = "candle_stick";
    static constexpr const char* CRATE = "crate";
    static constexpr const char* GRAVE_STONE = "grave_stone";
    static constexpr const char* COFFIN = "coffin";
    static constexpr const char* GUTTER_WOLF = "gutter_wolf";

    // Pan: on the border, then in the garden.
    static constexpr const char* PIXIE_DUST = "pixie_dust";
    static constexpr const char* PHEONIX_NEST = "pheonix_nest";
    static constexpr const char* THIMBLE = "thimble";
    static constexpr const char* JOHN_HAT = "johnHat";
    static constexpr const char* SCALE = "scale";
    static constexpr const char* ARROWS = "arrows";
    static constexpr const char* PAN_DAGGER = "pan_dagger";
    static constexpr const char* TOY_DOLL = "toy_doll";
    static constexpr const char* TIGER_LILY = "tiger_lily";
    static constexpr const char* NIGHT_STAND = "night_stand";
    static constexpr const char* STUMP = "stump";
    static constexpr const char* VOLLEYBALL = "volleyball";
    static constexpr const char* PHEONIX = "pheonix";
    static constexpr const char* MERMAID = "mermaid";
    static constexpr const char* CANNON = "cannon";
    static constexpr const char* TOY_BLOCKS = "toy_blocks";

    // The Jungle Book: on the border, on both rings (monkey, wolf and pig), then in the garden.
    static constexpr const char* BONE_PILE = "bone_pile";
    static constexpr const char* JUNGLE_SNAKE = "jungle_snake";
    static constexpr const char* PEBBLES = "pebbles";
    static constexpr const char* PAWPAWS = "pawpaws";
    static constexpr const char* MEAT = "meat";
    static constexpr const char* KNIFE = "knife";
    static constexpr const char* JUNGLE_BIRD = "jungle_bird";
    static constexpr const char* UNLIT_TORCHE_JUNGLE = "unlitTorcheJungle";
    static constexpr const char* JUNGLE_MONKEY = "jungle_monkey";
    static constexpr const char* WOLF_RECUIT = "wolf_recuit";
    static constexpr const char* JUNGLE_PIG = "jungle_pig";
    static constexpr const char* BUCK_BOULDER = "buck_boulder";
    static constexpr const char* DEER_SKULL = "deer_skull";
    static constexpr const char* JUNGLE_EGG = "jungle_egg";
    static constexpr const char* CATTLE = "cattle";
};
