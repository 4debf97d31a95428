#pragma once

#include "events/meter_cues.h"
#include "events/tutorial_manager.h"

// What Wonderland's characters, items and garden elements tell each other.
namespace events {

// clang-format off
namespace Alice { inline constexpr Event<void(double scale)> SET_SIZE{"Alice_SET_SIZE"}; }
namespace Rabbit { inline constexpr Event<void(int borderSlot)> OPEN_DOOR{"Rabbit_OPEN_DOOR"}; }
namespace RabbitPhone { inline constexpr Event<void()> START_ANIM{"RabbitPhone.START_ANIM"}; }
// Each item answers whether it came back.
namespace MusicNotes { inline constexpr Event<bool()> RESPAWN{"MusicNotes_RESPAWN"}; }
namespace Acorn { inline constexpr Event<bool()> CHECK_RESPAWN_ACORN{"Acorn_CHECK_RESPAWN_ACORN"}; }
namespace Cup { inline constexpr Event<void(int borderSlot)> FILL{"Cup_FILL"}; }
namespace Rose { inline constexpr Event<void()> PAINT{"Rose_PAINT"}; }
namespace Flamingo { inline constexpr Event<void(int gardenSlot)> SET_BALL{"animation_SET_BALL"}; }
namespace Hedgehog { inline constexpr Event<void(int gardenSlot)> SET_TARGET_POSITION{"Hedgehog_SET_TARGET_POSITION"}; }
namespace Hoop { inline constexpr Event<void(int gardenSlot)> START_ANIM{"Hoop_START_ANIM"}; }
namespace CardSoldier { inline constexpr Event<void()> UP_CARD{"CardSoldier_UP_CARD"}; }
// clang-format on

} // namespace events
