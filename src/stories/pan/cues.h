#pragma once

#include "core/events/event.h"
#include "engine/geometry.h"

// What the characters, items and garden elements of Peter Pan tell each other.
namespace events {

// clang-format off
namespace Thimble { inline constexpr Event<void()> CHECK_RESPAWN{"Thimble.CHECK_RESPAWN"}; }
// Heard, though no chapter sends it: the hats come back by themselves.
namespace JohnHat { inline constexpr Event<void()> CHECK_RESPAWN{"JohnHat.CHECK_RESPAWN"}; }
namespace Arrows { inline constexpr Event<void()> CHECK_RESPAWN{"Arrows.CHECK_RESPAWN"}; }
namespace TigerLilyFlower { inline constexpr Event<void()> CHECK_RESPAWN{"TigerLilyFlower.CHECK_RESPAWN"}; }
namespace PheonixNest { inline constexpr Event<void()> CHECK_RESPAWN{"PheonixNest.CHECK_RESPAWN"}; }
namespace Pheonix { inline constexpr Event<void()> CHECK_RESPAWN{"Pheonix.CHECK_RESPAWN"}; }
namespace Mermaid { inline constexpr Event<void()> CHECK_RESPAWN{"Mermaid.CHECK_RESPAWN"}; }
namespace PanDagger { inline constexpr Event<void()> CHECK_RESPAWN{"PanDagger.CHECK_RESPAWN"}; }
namespace ToyDoll { inline constexpr Event<void()> CHECK_RESPAWN{"ToyDoll.CHECK_RESPAWN"}; }
// At a border slot.
namespace Scale { inline constexpr Event<void()> CHECK_RESPAWN{"Scale.CHECK_RESPAWN"}; }
// At a garden slot.
namespace VolleyballMermaid { inline constexpr Event<void()> GIVE_BALL_TO{"VolleyballMermaid.GIVE_BALL_TO"}; }
namespace VolleyballBubble { inline constexpr Event<void(int gardenSlot)> PASS_BALL{"VolleyballBubble.PASS_BALL"}; }
// clang-format on

// A hider's cue is aimed at a garden slot. A level has one hider, so the daze needs no aim.
namespace NightStand {
inline constexpr Event<void()> HIDE_SHADOW{"NightStand.HIDE_SHADOW"};
inline constexpr Event<void()> DAZE_SHADOW{"NightStand.DAZE_SHADOW"};
} // namespace NightStand

namespace Stump {
inline constexpr Event<void()> HIDE_TOOTLES{"Stump.HIDE_TOOTLES"};
inline constexpr Event<void()> DAZE_TOOTLES{"Stump.DAZE_TOOTLES"};
} // namespace Stump

namespace PeterPan {
// Every step but the one on which he grabs his shadow.
inline constexpr Event<void(Point to, double seconds)> PAN_MOVE{"PeterPan.PAN_MOVE"};
inline constexpr Event<void()> PAN_IDLE{"PeterPan.PAN_IDLE"};
inline constexpr Event<void()> FIGHT_START{"PeterPan.FIGHT_START"};
inline constexpr Event<void()> FIGHT_COMPLETE{"PeterPan.FIGHT_COMPLETE"};
} // namespace PeterPan

namespace PeterPanShadow {
// Its border slot, or -1 while it follows Peter.
inline constexpr Event<int()> GET_CURRENT{"PeterPanShadow.GET_CURRENT"};
inline constexpr Event<bool()> IS_DAZED{"PeterPanShadow.IS_DAZED"};
} // namespace PeterPanShadow

namespace HooksShip {
inline constexpr Event<void(bool atItself)> TRIGGER_FIRE{"HooksShip.TRIGGER_FIRE"};
inline constexpr Event<void()> FIRE_COMPLETE{"HooksShip.FIRE_COMPLETE"};
} // namespace HooksShip

namespace FxCannonCrosshair {
// One of the crosshair's states, which it enters unless it is there already.
inline constexpr Event<void(std::string state)> SET_STATE{"FxCannonCrosshair.SET_STATE"};
inline constexpr Event<Point()> GET_POSITION{"FxCannonCrosshair.GET_POSITION"};
inline constexpr Event<void()> LOCK_ONTO_PETER{"FxCannonCrosshair.LOCK_ONTO_PETER"};
} // namespace FxCannonCrosshair

namespace Tootles {
inline constexpr Event<int()> GET_CURRENT{"Tootles.GET_CURRENT"};
inline constexpr Event<bool()> IS_DAZED{"Tootles.IS_DAZED"};
// He lies on Tinker Bell's slot, whichever of them came there first.
inline constexpr Event<void()> CAUGHT{"Tootles.CAUGHT"};
} // namespace Tootles

namespace TinkerBell {
inline constexpr Event<void()> CATCH_TOOTLES{"TinkerBell.CATCH_TOOTLES"};
inline constexpr Event<void()> CATCH_TOOTLES_COMPLETE{"TinkerBell.CATCH_TOOTLES_COMPLETE"};
// At the garden slot where she was hit.
inline constexpr Event<void(Point from)> DROP_PIXIE_DUST{"TinkerBell.DROP_PIXIE_DUST"};
} // namespace TinkerBell

namespace PanFight {
inline constexpr Event<void(int borderSlot, int stepsAfterThis)> PAN_MOVED{"PanFight.PAN_MOVED"};
inline constexpr Event<void()> PAN_STRIKE{"PanFight.PAN_STRIKE"};
} // namespace PanFight

namespace CaptainHook {
inline constexpr Event<void()> BEGIN_FIGHT_WITH_PAN{"CaptainHook.BEGIN_FIGHT_WITH_PAN"};
inline constexpr Event<void(Point hook)> FIGHT_WITH_PAN{"CaptainHook.FIGHT_WITH_PAN"};
inline constexpr Event<void()> DAZED{"CaptainHook.DAZED"};
} // namespace CaptainHook

} // namespace events
