/*
 * Gives each border walker its look, a table of animations with their texture names and pivots,
 * and leaves the walking itself to BorderCharacter. A few of them add behaviour by overriding its
 * hooks: initListeners to answer events, or setAnimation to change what an animation request
 * plays.
 */
#include "stories/dracula/characters/walkers.h"

#include "stories/dracula/cues.h"

namespace dracula {
namespace {

constexpr std::string_view IDLE = BorderCharacter::ANIMATION_IDLE;
constexpr std::string_view WALK = BorderCharacter::ANIMATION_WALK;
constexpr std::string_view ANIMATION_BUMP = "Carriage.ANIMATION_BUMP";
constexpr std::string_view ANIMATION_BITTEN = "jonathan.ANIMATION_BITTEN";
constexpr std::string_view ANIMATION_STAB = "VanHelsing.ANIMATION_STAB";

// The pivots go by direction, eight to an animation. Those of the bump are the walk's with 3 added
// to y, {61, 75} becoming {61, 78}, which lifts the picture by 3 pixels, so the two rows should be
// changed together.
WalkerLook carriageLook() {
    return {{{IDLE,
              {"b03_ch01_carriage_idle_{}_"},
              {{61, 71}, {61, 62}, {71, 48}, {81, 63}, {84, 71}, {81, 77}, {72, 82}, {59, 78}}},
             {WALK,
              {"b03_ch01_carriage_walk_{}_"},
              {{61, 75}, {64, 63}, {75, 48}, {83, 63}, {88, 74}, {82, 78}, {75, 89}, {65, 82}}},
             {ANIMATION_BUMP,
              {"b03_ch01_carriage_bump_{}_"},
              {{61, 78}, {64, 66}, {75, 51}, {83, 66}, {88, 77}, {82, 81}, {75, 92}, {65, 85}}}}};
}

} // namespace

Carriage::Carriage() : BorderCharacter(carriageLook()) {}

void Carriage::initListeners() {
    BorderCharacter::initListeners();
    addAppListener(events::Wolf::HOWL, &Carriage::bump);
}

void Carriage::bump() {
    pauseMovement();
    setAnimation(ANIMATION_BUMP, {.onComplete = [this] {
                     // Looked up when the jolt ends and not when it starts: a carriage caught
                     // between two slots goes on walking, one at rest goes back to idling.
                     setAnimation(m_moveComplete ? IDLE : WALK, looping());
                     resumeMovment();
                 }});
}

Jonathan::Jonathan()
    : BorderCharacter({{{IDLE, {"b03_ch02_jonathanharker_idle_"}, {{38, 69}}},
                        {WALK, {"b03_ch02_jonathanharker_walk_{}_"}, {{32, 68}}},
                        {ANIMATION_BITTEN, {"b03_ch02_jonathanharker_bitten_"}, {{87, 106}}}}}) {}

void Jonathan::initListeners() {
    BorderCharacter::initListeners();
    // He reacts at once, while ThreeSisters answers the same event with the sisters' bites a
    // second later.
    addAppListener(events::ThreeSisters::BITE_JONATHAN, [this] { setAnimation(ANIMATION_BITTEN); });
}

DraculaWolf::DraculaWolf()
    : BorderCharacter(
          {{{IDLE, {"b03_ch03_wolf_idle_6_"}, {{51, 54}}}, {WALK, {"b03_ch03_wolf_board_run_{}_"}, {{48, 69}}, 7}}}) {}

Lucy::Lucy()
    : BorderCharacter({{{IDLE, {"b03_ch03_lucy_idle_"}, {{55, 83}}}, {WALK, {"b03_ch03_lucy_walk_{}_"}, {{55, 83}}}}}) {
}

Mina::Mina()
    : BorderCharacter({{{IDLE, {"b03_ch05_mina_idle_"}, {{32, 80}}}, {WALK, {"b03_ch05_mina_walk_{}_"}, {{30, 74}}}}}) {
}

VanHelsing::VanHelsing()
    : BorderCharacter({{{IDLE, {"b03_ch06_vanhelsing_idle2_"}, {{32, 80}}},
                        {WALK, {"b03_ch06_vanhelsing_walk_{}_"}, {{44, 78}}},
                        {ANIMATION_STAB, {"b03_ch06_vanhelsing_idle_"}, {{32, 80}}}}}) {}

// Every request for IDLE first plays the stab once and then loops the idle, whatever playback was
// asked for. The follow-up calls the base directly, since going through this override again would
// start another stab and never reach the idle.
void VanHelsing::setAnimation(std::string_view id, Playback playback) {
    if (id == IDLE)
        BorderCharacter::setAnimation(ANIMATION_STAB,
                                      {.onComplete = [this] { BorderCharacter::setAnimation(IDLE, looping()); }});
    else
        BorderCharacter::setAnimation(id, std::move(playback));
}

} // namespace dracula
