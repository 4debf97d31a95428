#pragma once

#include "border/border_character.h"

// How everybody who walks a ring looks. Those who only walk are a BorderCharacter with their look.
namespace jungle_book::looks {

inline constexpr std::string_view ANIMATION_LEAP = "animation_leap";
// Akela's leap goes by a name of its own.
inline constexpr std::string_view AKELA_ANIMATION_LEAP = "ANIMATION_LEAP";
inline constexpr std::string_view ANIMATION_SWIP = "animation_swip";
inline constexpr std::string_view ANIMATION_SURF = "ANIMATION_SURF";
inline constexpr std::string_view CROWD_SURF = "CROWD_SURF";

WalkerLook Raksha();
WalkerLook BabyMowgli();

WalkerLook Bagheera();
WalkerLook Baloo();
WalkerLook Monkey();
WalkerLook CongaMonkey(int slot);
WalkerLook CongaMowgli(int slot);

WalkerLook Rikki();
WalkerLook Naga();

WalkerLook Akela(bool chasing);
WalkerLook Buck(int slot);

WalkerLook Mowgli();
WalkerLook ShereKhan(int slot = 0);
WalkerLook JungleWolf();

WalkerLook MowgliBull();
WalkerLook MowgliHerd();
WalkerLook Cattle(int gardenSlot);

} // namespace jungle_book::looks
