/*
 * Turns a meeting with a dazed Tootles into a catch and, in the garden, moves her on after a miss
 * or shakes dust from her on a hit. A catch begins in takeStep or on Tootles::CAUGHT, and
 * m_catchingTootles carries it through a step under way to processStepOnEvents. m_held then keeps
 * her from stepping until the hold time is over.
 */
#include "stories/pan/characters/tinker_bell.h"

#include "events/objective_manager.h"
#include "garden/garden_element.h"
#include "stories/pan/cues.h"

#include <algorithm>

namespace pan {
namespace {

// How long a catch or a hit holds her up.
constexpr double HOLD_TIME = 1;
constexpr double PUFF_TIME = 0.25;
constexpr double PUFF_SCALE = 0.5;

} // namespace

void TinkerBell::initListeners() {
    HeldWalker::initListeners();
    addAppListener(events::Tootles::CAUGHT, [this] {
        if (m_moveTween)
            m_catchingTootles = true;
        else
            catchTootles();
    });
}

void TinkerBell::takeStep() {
    HeldWalker::takeStep();
    // m_current is already the slot that this step leads to. He is claimed as she sets off, which
    // stops his daze, so it cannot wear off before she lands.
    if (appBroadcast(events::Tootles::IS_DAZED) && appBroadcast(events::Tootles::GET_CURRENT).value() == m_current) {
        m_catchingTootles = true;
        appBroadcast(events::TinkerBell::CATCH_TOOTLES);
    }
}

void TinkerBell::processStepOnEvents() {
    // The hold has to be set before the base class handles the landing, or her next step could
    // start in the middle of the catch.
    if (std::exchange(m_catchingTootles, false))
        catchTootles();
    HeldWalker::processStepOnEvents();
}

void TinkerBell::catchTootles() {
    m_held = true;
    appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
    scenery::pushOver(pixieDust(*this, position(), PUFF_TIME, PUFF_SCALE));
    after(m_juggler, HOLD_TIME, [this] {
        m_held = false;
        appBroadcast(events::TinkerBell::CATCH_TOOTLES_COMPLETE);
    });
}

void GardenTinkerBell::initListeners() {
    addAppListener(events::GardenMovingElement::MOVING_ACTION, [this](const std::vector<int>& targets) {
        const auto isHers = [this](int slot) { return slot == m_current || slot == m_lastSlotId; };
        if (!m_active || std::any_of(targets.begin(), targets.end(), isHers))
            return;
        // Noted before stepOn changes m_current. Leaving slot 4 stores 4, and a later shot at 4
        // does not move her.
        m_lastSlotId = m_current;
        stepOn(1);
    });
}

bool GardenTinkerBell::doAction() {
    if (!std::exchange(m_active, false))
        return false;
    // A step under way waits while she shakes out the dust.
    pauseMovement();
    addChild(pixieDust(*this, {}, PUFF_TIME, PUFF_SCALE));
    appBroadcast(events::TinkerBell::DROP_PIXIE_DUST.at(m_current), position());
    after(m_juggler, HOLD_TIME, [this] {
        resumeMovment();
        m_active = true;
    });
    countGardenHit(*this, 0);
    return true;
}

} // namespace pan
