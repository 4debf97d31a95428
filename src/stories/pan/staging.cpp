/*
 * Builds the shared bob, throw and effects; each effect is made through the given owner and handed
 * back for the caller to put on display.
 */
#include "stories/pan/staging.h"

#include "engine/assets/asset_manager.h"
#include "engine/random.h"
#include "ui/effects/fx_burst.h"
#include "ui/effects/fx_frame_reel.h"

#include <algorithm>
#include <cmath>

namespace pan {
namespace {

DisplayObject* turnedReel(Object& owner, std::string_view prefix, Point at, double scale) {
    auto* reel = owner.make<FxFrameReel>(at, prefix, Level::assets());
    reel->setScale(scale);
    reel->rotation = randomReal(0, 2 * PI);
    return reel;
}

} // namespace

double Bob::next() {
    const double offset = std::sin(m_phase) * m_max;
    // The clamp lands the phase exactly on 1 or -1, which the equality test below needs to turn
    // the step round. A step of 0.3 gives 0, 0.3, 0.6, 0.9, 1, 0.7, and the offset stays within
    // sin(1) * 5, about 4.2 pixels.
    m_phase = std::clamp(m_phase + m_step, -1.0, 1.0);
    if (std::abs(m_phase) == 1)
        m_step = -m_step;
    return offset;
}

Script arc(DisplayObject& object, Point to, double top, double secondsAHalf, Ease landing) {
    Juggler& clock = Level::juggler();
    // Not awaited, so it spans both vertical halves: 0.5 a half takes one second across.
    clock.tween(&object, &object, 2 * secondsAHalf).xTo(to.x);
    co_await clock.tween(&object, &object, secondsAHalf).yTo(top).ease(Ease::OUT);
    co_await clock.tween(&object, &object, secondsAHalf).yTo(to.y).ease(landing);
}

DisplayObject* pixieDust(Object& owner, Point at, double seconds, double scale) {
    auto* burst = owner.make<FxBurst>(at, "fx_character_poof", "pixie_dust_poof", seconds);
    burst->setScale(scale);
    return burst;
}

DisplayObject* cannonFlash(Object& owner, Point at) {
    return turnedReel(owner, "fx_explosion_", at, 0.25);
}

DisplayObject* cannonSmash(Object& owner, Point at) {
    return turnedReel(owner, "fx_guttersmash", at, 2);
}

} // namespace pan
