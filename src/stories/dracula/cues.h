#pragma once

#include "engine/geometry.h"
#include "events/meter_cues.h"

class Image;

// What Dracula's characters, items and garden elements tell each other.
namespace events {

// clang-format off
namespace ChapterDracula1 { inline constexpr Event<void()> TORCH_LIT{"ChapterDracula1.TORCH_LIT"}; }
// Every lit torch goes out, and can be lit again.
namespace UnlitTorch { inline constexpr Event<void()> UNLIGHT_TORCH{"UnlitTorch.UNLIGHT_TORCH"}; }
namespace Wolf {
inline constexpr Event<void()> WOLF_HIDE{"Wolf.WOLF_HIDE"};
// Those that ran off come back to their places.
inline constexpr Event<void()> WOLF_SHOW{"Wolf.WOLF_SHOW"};
} // namespace Wolf
namespace CandleStick { inline constexpr Event<void()> CANDLE_LIT{"CandleStick.CANDLE_LIT"}; }
// Each item answers whether it came back.
namespace Compass { inline constexpr Event<bool()> RESPAWN{"Compass_RESPAWN"}; }

// These are aimed at one border slot.
namespace Dirt { inline constexpr Event<void(Point from)> SPAWN_DIRT{"Dirt.SPAWN_DIRT"}; }
namespace LoveLetter { inline constexpr Event<void(Point from)> SPAWN_LETTER{"LoveLetter.SPAWN_LETTER"}; }
// The rose answers whether it came back.
namespace BlackRose { inline constexpr Event<bool()> RESPAWN{"BlackRose.RESPAWN"}; }
// clang-format on

namespace Bird {
inline constexpr Event<void()> SPAWN_BIRD{"Bird.SPAWN_BIRD"};
// True from its arrival until it is collected.
inline constexpr Event<bool()> CHECK_ACTIVE{"Bird.CHECK_PICKED"};
} // namespace Bird

namespace ThreeSisters {
inline constexpr Event<void()> REMOVE_ONE_SISTER{"ThreeSisters.REMOVE_ONE_SISTER"};
inline constexpr Event<void()> BITE_JONATHAN{"ThreeSisters.BITE_JONATHAN"};
// No answer on a level without the chase.
inline constexpr Event<int()> GET_ACTIVE_SISTERS{"ThreeSisters.GET_ACTIVE_SISTERS"};
// All three stand still.
inline constexpr Event<bool()> IS_IDLE{"ThreeSisters.IS_IDLE"};
} // namespace ThreeSisters

namespace Sister {
// Each sister answers with the light that the darkness of the chase has round her.
inline constexpr Event<Image*()> GET_SPOT_LIGHT{"Sister.GET_SPOT_LIGHT"};
} // namespace Sister

} // namespace events
