/*
 * Locates the walker relative to a slot, drops slot content onto its resting place and keeps the
 * one table of component factories by slot type.
 */
#include "border/border_component.h"

#include "ui/effects/fx_frame_reel.h"
#include "ui/stage/scenery.h"

#include <cstdlib>

namespace {

constexpr double ABOVE_STAGE = -100;
constexpr double DROP_TIME = 1;

} // namespace

bool BorderComponent::isUnderWalker() const {
    return scenery::walkerSlot() == m_id;
}

bool BorderComponent::isWalkerAway() const {
    return std::abs(scenery::walkerSlot().value_or(m_id) - m_id) > 1;
}

Tween& BorderComponent::dropIn() {
    setPosition(m_startPos.x, ABOVE_STAGE);
    return tween(Level::juggler(), this, DROP_TIME).yTo(m_startPos.y).ease(Ease::OUT_BOUNCE);
}

void BorderComponent::sparkle() {
    if (parent())
        parent()->add<FxPickupBorder>(position());
}

Registry<BorderComponent*(Object&, const Slot&)>& borderComponents() {
    // Built at the first call, so a factory can be registered however early in the program's start
    // that happens.
    static Registry<BorderComponent*(Object&, const Slot&)> s_components;
    return s_components;
}
