#pragma once

#include "core/events/event.h"
#include "engine/geometry.h"

// What the jungle's characters, items and garden elements tell each other.
namespace events {

// clang-format off
// From a full meter.
namespace Pebbles { inline constexpr Event<void()> CHECK_RESPAWN{"Peddles.CHECK_RESPAWN"}; }
namespace PawPaws { inline constexpr Event<void()> CHECK_RESPAWN{"PawPaws.CHECK_RESPAWN"}; }
namespace JungleBird { inline constexpr Event<void()> CHECK_RESPAWN{"JungleBird.CHECK_RESPAWN"}; }
namespace Meat { inline constexpr Event<void()> CHECK_RESPAWN{"Meat.CHECK_RESPAWN"}; }
namespace UnlitTorcheJungle { inline constexpr Event<void()> CHECK_RESPAWN{"UnlitTorcheJungle.CHECK_RESPAWN"}; }
namespace Knife { inline constexpr Event<void()> CHECK_RESPAWN{"Knife.CHECK_RESPAWN"}; }
namespace ThreeWolves { inline constexpr Event<void()> SCARE_WOLF{"ThreeWolves.SCARE_WOLF"}; }

// From a garden element, aimed at the border slot of its partner.
namespace BonePile { inline constexpr Event<void(Point from)> CHECK_RESPAWN{"BonePile.CHECK_RESPAWN"}; }
namespace JungleSnake { inline constexpr Event<void()> CHECK_RESPAWN{"JungleSnake.CHECK_RESPAWN"}; }
namespace JunglePigBorder { inline constexpr Event<void()> CHECK_RESPAWN{"JunglePigBorder.CHECK_RESPAWN"}; }
namespace WolfRecuitBorder { inline constexpr Event<void()> CHECK_RESPAWN{"WolfRecuitBorder.CHECK_RESPAWN"}; }

namespace Baloo { inline constexpr Event<void(int borderSlot)> BASH_MONKEY{"Baloo.BASH_MONKEY"}; }
namespace ProtectAkelaMechanic { inline constexpr Event<void()> CATCH_AKELA{"ProtectAkelaMechanic.CATCH_AKELA"}; }
// clang-format on

// All aimed at a border slot.
namespace JungleMonkeyBorder {
inline constexpr Event<void(int side)> ACTIVE_JUNGLE_MONKEY{"JungleMonkeyBorder.ACTIVE_JUNGLE_MONKEY"};
inline constexpr Event<bool()> IS_ACTIVE{"JungleMonkeyBorder.IS_ACTIVE"};
inline constexpr Event<void()> DO_ACTION{"JungleMonkeyBorder.DO_ACTION"};
} // namespace JungleMonkeyBorder

namespace JungleMonkey {
inline constexpr Event<void()> CHECK_RESPAWN{"JungleMonkey.CHECK_RESPAWN"};
// Aimed at the border slot from which the monkey has been collected.
inline constexpr Event<void()> ALLOW_RESPAWN{"JungleMonkey.ALLOW_RESPAWN"};
} // namespace JungleMonkey

// Both chases use these, whoever runs and whoever catches.
namespace BuckBoulder {
inline constexpr Event<void()> CHECK_RESPAWN{"BuckBoulder.CHECK_RESPAWN"};
// Aimed at the border slot on which the runner stumbles.
inline constexpr Event<void()> KILL_BOULDER{"BuckBoulder.KILL_BOULDER"};
} // namespace BuckBoulder

namespace Akela {
inline constexpr Event<void()> BEGIN_CATCH{"Akela.BEGIN_CATCH"};
} // namespace Akela

namespace Buck {
// The slot that the runner stands on, or is stepping onto.
inline constexpr Event<int()> GET_BUCK_CURRENT{"Buck.GET_BUCK_CURRENT"};
inline constexpr Event<void()> STUMBLE_BUCK{"Buck.STUMBLE_BUCK"};
// A caught runner is to regain his lead; he has done so.
inline constexpr Event<void()> BUCK_RESET{"Buck.BUCK_RESET"};
inline constexpr Event<void()> BUCK_RESET_COMPLETE{"Buck.BUCK_RESET_COMPLETE"};
} // namespace Buck

} // namespace events
