#pragma once

#include "events/meter_cues.h"
#include "events/toto.h"

// What Oz's characters, items and garden elements tell each other.
namespace events {

// clang-format off
namespace Toto { inline constexpr Event<void(double delay, int slot)> SET_DELAYED_TARGET_POSITION{"Toto_SET_DELAYED_TARGET_POSITION"}; }
namespace MunchkinBorder { inline constexpr Event<void(int borderSlot)> WAKE_UP{"MunchkinBorder_WAKE_UP"}; }
namespace MunchkinBorder { inline constexpr Event<void()> RETURN_BUSH{"MunchkinBorder_RETURN_BUSH"}; }
namespace MunchkinGarden { inline constexpr Event<void()> RETURN_BUSH{"MunchkinGarden_RETURN_BUSH"}; }
// Each item answers whether it came back.
namespace Torche { inline constexpr Event<bool()> RESPAWN{"Torche_RESPAWN"}; }
namespace CrystalBall { inline constexpr Event<bool()> RESPAWN{"CrystalBall_RESPAWN"}; }
namespace ChapterOz4 { inline constexpr Event<void()> CALL_KALIDAH{"ChapterOz4.CALL_KALIDAH"}; }
namespace Kalidah { inline constexpr Event<void()> WAKE_UP_AGAIN{"Kalidah.WAKE_UP_AGAIN"}; }
// A level's own script can stuff the Scarecrow a step at a time, and oil the Tin Man a can at a time.
namespace Scarecrow { inline constexpr Event<void()> INCREMENT_FILL{"Scarecrow.INCREMENT_FILL"}; }
namespace Tinman { inline constexpr Event<void()> GET_OIL{"Tinman.GET_OIL"}; }
namespace FlyingMonkey { inline constexpr Event<void()> WAKE_UP_AGAIN{"FlyingMonkey_WAKE_UP_AGAIN"}; }
// Yes if any of them is.
namespace Kalidah { inline constexpr Event<bool()> IS_ACTIVE{"Kalidah.IS_ACTIVE"}; }
namespace FlyingMonkey { inline constexpr Event<bool()> IS_ACTIVE{"FlyingMonkey.IS_ACTIVE"}; }
// clang-format on

} // namespace events
