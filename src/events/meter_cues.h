#pragma once

#include "core/events/broadcaster.h"

// What a full event meter calls for. It sends them all, and whoever is in the level reacts.
namespace events {

// One of the cues. Some items answer whether they came back; nothing that sends the cues reads the answers.
class MeterCue {
public:
    constexpr MeterCue(const Event<void()>& cue) : m_command(cue) {}
    constexpr MeterCue(const Event<bool()>& cue) : m_query(cue) {}

    void send() const {
        if (m_query)
            appBroadcast(*m_query);
        else
            appBroadcast(*m_command);
    }

private:
    std::optional<Event<void()>> m_command;
    std::optional<Event<bool()>> m_query;
};

// clang-format off
namespace MunchkinHouse { inline constexpr Event<void()> CALL_TWISTER{"MunchkinHouse_CALL_TWISTER"}; }
namespace Scarecrow { inline constexpr Event<void()> CALL_SWARM{"Scarecrow.CALL_SWARM"}; }
namespace Tinman { inline constexpr Event<void()> CHOP{"Tinman.CHOP"}; }
namespace Lion { inline constexpr Event<void()> CALL_LOOK{"Lion_CALL_LOOK"}; }
namespace Witch { inline constexpr Event<void()> SNAP{"Witch_SNAP"}; }
namespace Wizard { inline constexpr Event<void()> FLY{"Wizard_FLY"}; }
namespace ChapterWonderland1 { inline constexpr Event<void()> CHECK_RABBITS_DOORS{"LevelWonderland1_CHECK_RABBITS_DOORS"}; }
namespace Caterpillar { inline constexpr Event<void()> CALL_TOKE{"Caterpillar_CALL_TOKE"}; }
namespace Cat { inline constexpr Event<void()> CALL_SNEEZE{"Cat_CALL_SNEEZE"}; }
namespace Hatter { inline constexpr Event<void()> CALL_THROW{"Hatter_CALL_THROW"}; }
namespace Painters { inline constexpr Event<void()> CALL_PAINT{"Painters_CALL_PAINT"}; }
namespace Queen { inline constexpr Event<void()> CALL_FURIOUS{"Queen_CALL_FURIOUS"}; }
namespace ChapterDracula2 { inline constexpr Event<void()> TRIGGER_EVENT{"ChapterDracula2.TRIGGER_EVENT"}; }
namespace ChapterDracula3 { inline constexpr Event<void()> TRIGGER_LIGHTNING{"ChapterDracula3.TRIGGER_LIGHTNING"}; }
namespace Spider { inline constexpr Event<void()> SPAWN_SPIDER{"Spider.SPAWN_SPIDER"}; }
// Each item answers whether it came back.
namespace Luggage { inline constexpr Event<bool()> CHECK_RESPAWN_LUAGGAGE{"Luggage.CHECK_RESPAWN_LUAGGAGE"}; }
namespace Wolf { inline constexpr Event<void()> HOWL{"Wolf.HOWL"}; }
// Each item answers whether it came back.
namespace Stake { inline constexpr Event<bool()> RESPAWN{"Stake.RESPAWN"}; }
namespace Dracula { inline constexpr Event<void()> SPAWN_ROSES{"Dracula.SPAWN_ROSES"}; }
namespace JonathanThrow { inline constexpr Event<void()> THROW{"JonathanThrow.THROW"}; }
namespace GutterWolf { inline constexpr Event<void()> BEGIN_PATROL{"GutterWolf.BEGIN_PATROL"}; }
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
