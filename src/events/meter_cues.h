#pragma once

#include "core/events/event.h"

// What a full event meter calls for. It sends them all, and whoever is in the level reacts.
namespace events {

using MeterCue = Event<void()>;

// clang-format off
namespace MunchkinHouse { inline constexpr MeterCue CALL_TWISTER{"MunchkinHouse_CALL_TWISTER"}; }
namespace Scarecrow { inline constexpr MeterCue CALL_SWARM{"Scarecrow.CALL_SWARM"}; }
namespace Tinman { inline constexpr MeterCue CHOP{"Tinman.CHOP"}; }
namespace Lion { inline constexpr MeterCue CALL_LOOK{"Lion_CALL_LOOK"}; }
namespace Witch { inline constexpr MeterCue SNAP{"Witch_SNAP"}; }
namespace Wizard { inline constexpr MeterCue FLY{"Wizard_FLY"}; }
namespace ChapterWonderland1 { inline constexpr MeterCue CHECK_RABBITS_DOORS{"LevelWonderland1_CHECK_RABBITS_DOORS"}; }
namespace Caterpillar { inline constexpr MeterCue CALL_TOKE{"Caterpillar_CALL_TOKE"}; }
namespace Cat { inline constexpr MeterCue CALL_SNEEZE{"Cat_CALL_SNEEZE"}; }
namespace Hatter { inline constexpr MeterCue CALL_THROW{"Hatter_CALL_THROW"}; }
namespace Painters { inline constexpr MeterCue CALL_PAINT{"Painters_CALL_PAINT"}; }
namespace Queen { inline constexpr MeterCue CALL_FURIOUS{"Queen_CALL_FURIOUS"}; }
namespace ChapterDracula2 { inline constexpr MeterCue TRIGGER_EVENT{"ChapterDracula2.TRIGGER_EVENT"}; }
namespace ChapterDracula3 { inline constexpr MeterCue TRIGGER_LIGHTNING{"ChapterDracula3.TRIGGER_LIGHTNING"}; }
namespace Spider { inline constexpr MeterCue SPAWN_SPIDER{"Spider.SPAWN_SPIDER"}; }
namespace Luggage { inline constexpr MeterCue CHECK_RESPAWN_LUAGGAGE{"Luggage.CHECK_RESPAWN_LUAGGAGE"}; }
namespace Wolf { inline constexpr MeterCue HOWL{"Wolf.HOWL"}; }
namespace Stake { inline constexpr MeterCue RESPAWN{"Stake.RESPAWN"}; }
namespace Dracula { inline constexpr MeterCue SPAWN_ROSES{"Dracula.SPAWN_ROSES"}; }
namespace JonathanThrow { inline constexpr MeterCue THROW{"JonathanThrow.THROW"}; }
namespace GutterWolf { inline constexpr MeterCue BEGIN_PATROL{"GutterWolf.BEGIN_PATROL"}; }
// clang-format on

// In the order they are sent.
inline constexpr MeterCue METER_CUES[] = {
    MunchkinHouse::CALL_TWISTER,
    Scarecrow::CALL_SWARM,
    Tinman::CHOP,
    Lion::CALL_LOOK,
    Witch::SNAP,
    Wizard::FLY,
    ChapterWonderland1::CHECK_RABBITS_DOORS,
    Caterpillar::CALL_TOKE,
    Cat::CALL_SNEEZE,
    Hatter::CALL_THROW,
    Painters::CALL_PAINT,
    Queen::CALL_FURIOUS,
    ChapterDracula2::TRIGGER_EVENT,
    ChapterDracula3::TRIGGER_LIGHTNING,
    Spider::SPAWN_SPIDER,
    Luggage::CHECK_RESPAWN_LUAGGAGE,
    Wolf::HOWL,
    Stake::RESPAWN,
    Dracula::SPAWN_ROSES,
    JonathanThrow::THROW,
    GutterWolf::BEGIN_PATROL,
};

} // namespace events
