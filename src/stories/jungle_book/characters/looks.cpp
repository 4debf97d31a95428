#include "stories/jungle_book/characters/looks.h"

#include "services/constants.h"
#include "stories/jungle_book/sides.h"

namespace jungle_book::looks {
namespace {

constexpr std::string_view IDLE = BorderCharacter::ANIMATION_IDLE;
constexpr std::string_view WALK = BorderCharacter::ANIMATION_WALK;

// For the runs whose directions all share one pivot.
constexpr Point PIVOT{50, 60};

// A diagonal stands as the direction before it, and shows that direction's run where it has none of its own.
WalkerAnimation byDirection(std::string_view id, const char* stem, const BySide& pivots, bool diagonalsDrawn) {
    WalkerAnimation animation{.id = id};
    for (int direction = 0; direction < 8; ++direction) {
        animation.prefixes.push_back(runFor(stem, diagonalsDrawn ? direction : direction / 2 * 2));
        animation.pivots.push_back(pivots[direction / 2]);
    }
    return animation;
}

WalkerAnimation fourWays(std::string_view id, const char* stem, const BySide& pivots) {
    return byDirection(id, stem, pivots, false);
}

WalkerAnimation eightWays(std::string_view id, const char* stem, const BySide& pivots) {
    return byDirection(id, stem, pivots, true);
}

} // namespace

WalkerLook Raksha() {
    return {{{IDLE, {"b05ch01_Raksha_idle_6_"}, {PIVOT}}, {WALK, {"b05ch01_Raksha_walk_{}_"}, {PIVOT}}}};
}

WalkerLook BabyMowgli() {
    return {{{IDLE, {"b05ch01_Mowgli_baby_idle_"}, {PIVOT}}, {WALK, {"b05ch01_Mowgli_baby_walk_{}_"}, {PIVOT}}}};
}

WalkerLook Bagheera() {
    return {{{IDLE, {"b05ch02_bagheera_idle_6_"}, {{30, 52}}},
             {WALK,
              {"b05ch02_bagheera_walk_{}_"},
              {{59, 56}, {35, 61}, {27, 63}, {56, 71}, {60, 54}, {56, 50}, {22, 32}, {51, 56}}},
             fourWays(ANIMATION_SWIP, "b05ch02_bagheera_swipe_", {{{70, 59}, {26, 57}, {80, 60}, {57, 41}}})}};
}

WalkerLook Baloo() {
    return {{{IDLE, {"b05ch02_Baloo_idle_6_"}, {{50, 65}}},
             {WALK,
              {"b05ch02_Baloo_walk_swipe_{}_"},
              {{87, 90}, {60, 90}, {70, 90}, {60, 90}, {70, 80}, {70, 80}, {66, 85}, {70, 100}}}}};
}

WalkerLook Monkey() {
    // His dance is also the garden monkeys' below the board, drawn with the feet low so that their heads clear its
    // bottom row. He stands on those feet, 16 below his slot on tablets like his walk: on the point that his look asks
    // for, he would stand 30 below his slot on phones, 53 on tablets, down in the bar.
    constexpr PerDevice<Point> ON_HIS_FEET{.phone = {28, 60}, .tablet = {28, 67}};
    return {{{IDLE, {"b05ch02_monkey_idle_6_"}, {*ON_HIS_FEET}},
             {WALK,
              {"b05ch02_monkey_walk_{}_"},
              {{41, 38}, {35, 51}, {21, 47}, {24, 48}, {30, 40}, {28, 35}, {24, 37}, {34, 29}}}}};
}

WalkerLook CongaMonkey(int slot) {
    // The garden monkey's dance and carrying, which put the feet 18 below its point. On phones the line stands on its
    // slots like every walker; on tablets at the foot of its tile, as the garden monkeys do, so that on the top row the
    // heads stay clear of the bar. Facing down, the dance is drawn lower for the garden's sake: the line takes it back
    // up, so that it dances where it carries.
    constexpr BySide ON_THE_SLOT{{{35, 66}, {25, 69}, {25, 64}, {28, 60}}};
    constexpr PerDevice<BySide> CARRYING{.phone = ON_THE_SLOT, .tablet = MONKEY_IDLE_PIVOTS};
    const BySide dancing = [&] {
        BySide pivots = *CARRYING;
        pivots[3].y += *MONKEY_DOWN_LOWERED;
        return pivots;
    }();
    return {.animations = {eightWays(IDLE, "b05ch02_monkey_idle_", dancing),
                           eightWays(CROWD_SURF, "b05ch02_monkey_crowdsurf_", *CARRYING)},
            .scale = 1,
            .startSlot = slot};
}

WalkerLook CongaMowgli(int slot) {
    constexpr Point ON_THEIR_HANDS{50, 48};
    return {.animations = {{IDLE, {"b05ch02_mowgli_crowdsurf_{}"}, {ON_THEIR_HANDS}},
                           {ANIMATION_SURF, {"b05ch02_mowgli_crowdsurf_{}_001"}, {ON_THEIR_HANDS}}},
            .scale = 1,
            .startSlot = slot};
}

WalkerLook Rikki() {
    return {{{IDLE,
              {"b05ch03_Rikki_idle_{}_"},
              {{49, 30}, {33, 38}, {32, 50}, {68, 43}, {79, 28}, {70, 48}, {28, 48}, {40, 46}}},
             {WALK,
              {"b05ch03_Rikki_walk_{}_"},
              {{58, 40}, {40, 50}, {35, 63}, {66, 53}, {82, 40}, {72, 47}, {28, 52}, {45, 50}}}}};
}

WalkerLook Naga() {
    return {{{IDLE, {"b05ch03_Nag_idle_6_"}, {{30, 47}}},
             {WALK,
              {"b05ch03_Nag_walk_{}_"},
              {{80, 87}, {50, 84}, {49, 90}, {88, 79}, {100, 70}, {92, 60}, {60, 60}, {90, 60}}}}};
}

WalkerLook Akela(bool chasing) {
    const WalkerAnimation walk{WALK,
                               {"b05ch04_Akela_walk_{}_"},
                               {{37, 40}, {29, 43}, {18, 29}, {52, 39}, {69, 37}, {48, 46}, {17, 55}, {26, 47}}};
    const WalkerAnimation run{WALK,
                              {"b05ch04_Akela_run_{}_"},
                              {{70, 50}, {50, 60}, {20, 70}, {60, 60}, {74, 50}, {50, 70}, {20, 88}, {60, 70}}};
    return {{{IDLE, {"b05ch04_Akela_idle_6_"}, {{25, 32}}},
             chasing ? run : walk,
             {AKELA_ANIMATION_LEAP,
              {"b05ch04_Akela_leap_{}_"},
              {{31, 53}, {21, 42}, {20, 28}, {67, 43}, {93, 51}, {57, 75}, {22, 88}, {34, 82}}}}};
}

WalkerLook Buck(int slot) {
    return {.animations = {{IDLE,
                            {"b05ch04_Deer_idle_{}_"},
                            {{69, 73}, {45, 82}, {20, 90}, {35, 90}, {41, 83}, {29, 69}, {19, 50}, {66, 62}}},
                           {WALK,
                            {"b05ch04_Deer_run_{}_"},
                            {{80, 90}, {50, 100}, {26, 80}, {60, 90}, {60, 90}, {50, 90}, {25, 101}, {70, 80}}}},
            .startSlot = slot};
}

WalkerLook Mowgli() {
    return {{{IDLE, {"b05ch05_mowgli_idle_6_"}, {{28, 70}}},
             {WALK,
              {"b05ch05_mowgli_walk_{}_"},
              {{36, 76}, {36, 80}, {30, 80}, {26, 78}, {26, 71}, {30, 70}, {30, 72}, {38, 70}}}}};
}

WalkerLook ShereKhan(int slot) {
    return {.animations = {{IDLE, {"b05ch06_Sherekhan_idle_6_"}, {{40, 70}}},
                           {WALK,
                            {"b05ch06_Sherekhan_walk_{}_"},
                            {{59, 61}, {42, 68}, {30, 60}, {89, 65}, {108, 60}, {78, 78}, {30, 81}, {55, 78}}}},
            .startSlot = slot};
}

WalkerLook JungleWolf() {
    return {.animations = {{IDLE, {"b05ch05_Wolves_idle_{}_"}, {PIVOT}},
                           {WALK, {"b05ch05_Wolves_walk_{}_"}, {PIVOT}},
                           {ANIMATION_LEAP, {"b05ch06_Wolves_off_grey_leap_0_"}, {PIVOT}}},
            .scale = 1};
}

WalkerLook MowgliBull() {
    return {{{IDLE, {"b05ch06_Rama_idle_6_"}, {PIVOT}},
             {WALK, {"b05ch06_Rama_walk_{}_"}, {PIVOT}},
             {ANIMATION_LEAP, {"b05ch06_Rama_walk_{}_"}, {PIVOT}}}};
}

WalkerLook MowgliHerd() {
    return {.animations = {{IDLE, {"b05ch06_mowgli_idle_6_"}, {PIVOT}}, {WALK, {"b05ch06_mowgli_walk_{}_"}, {PIVOT}}},
            .scale = 1};
}

WalkerLook Cattle(int gardenSlot) {
    constexpr BySide PIVOTS{PIVOT, PIVOT, PIVOT, PIVOT};
    return {
        .animations = {fourWays(IDLE, "b05ch06_cattle_idle_", PIVOTS), fourWays(WALK, "b05ch06_cattle_walk_", PIVOTS)},
        .scale = 1,
        .startSlot = gardenSlot,
        .walksGarden = true};
}

} // namespace jungle_book::looks
