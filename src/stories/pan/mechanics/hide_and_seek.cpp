/*
 * Finds the garden slots a hider can use, picks the next one, and times a daze by the player's
 * moves. While a daze runs, each move lowers the counter; once its 0 has shrunk away, the
 * counter's signal makes the daze stop itself and tell its owner.
 */
#include "stories/pan/mechanics/hide_and_seek.h"

#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "events/border.h"
#include "events/counters.h"
#include "garden/garden_element.h"
#include "stories/pan/staging.h"
#include "ui/text/styles.h"

namespace pan {

namespace {

// A night stand says it itself; a stump's slot names it.
int borderSlotBeside(const GardenSlot& slot) {
    const auto* stand = dynamic_cast<const Adjacent*>(slot.content());
    return stand ? stand->adjacent() : slot.intArg(0);
}

} // namespace

Hideouts::Hideouts(std::string_view type) {
    for (const GardenSlot& slot : *appBroadcast(events::GardenManager::GET_GARDEN_SLOTS).orNull()) {
        const int border = borderSlotBeside(slot);
        if (slot.type == type && appBroadcast(events::BorderManager::GET_XY_SPOT, border).value())
            m_places.push_back({slot.id, {slot.x, slot.y}, border});
    }
}

const Hideout& Hideouts::chooseNext() {
    // The 1 skips the current place. With 4 places and place 2 chosen, the random part adds 0 to
    // 2, which gives 3, 0 or 1.
    if (size() > 1)
        m_chosen = (m_chosen + 1 + randomIndex(size() - 1)) % size();
    return chosen();
}

FxPeterPanShadowDazedCounter::FxPeterPanShadowDazedCounter()
    : m_text(add<TextField>(100, 100, "", Styles::whiteBlack20)->centeredAt(0, 0)) {}

void FxPeterPanShadowDazedCounter::reset() {
    // One too many, as decrement() takes one off at once: 5 shows first, and the fifth move brings
    // the 0.
    m_count = DAZED_COUNT + 1;
    decrement();
}

void FxPeterPanShadowDazedCounter::decrement() {
    constexpr double BEAT = 0.5;
    if (m_count == 0)
        return;
    m_text->setText(std::to_string(--m_count));

    Juggler& clock = Level::juggler();
    // A move within the beat cuts the last number short, and its completion check goes with it.
    clock.removeTweens(this);
    setScale(0);
    tween(clock, this, BEAT).scaleTo(1).ease(Ease::OUT);
    // The number grows for half a second, stands for another half, then shrinks.
    tween(clock, this, BEAT).scaleTo(0).ease(Ease::OUT).delay(2 * BEAT).onComplete([this] {
        if (m_count == 0)
            completed.emit();
    });
}

Daze::Daze(DisplayObjectContainer& hider)
    : m_hider(hider), m_countFx(hider.add<FxPeterPanShadowDazedCounter>()), m_dazedFx(scenery::dazedStars(*this)) {
    m_countFx->y = -50;
    m_countFx->completed.connect(this, [this] {
        // stop() leaves the counter's tween running, so the signal can still come after the daze
        // was ended early.
        if (!m_running)
            return;
        // Stopping comes first, so that a listener may start a new daze without having it ended
        // here.
        stop();
        woreOff.emit();
    });
}

void Daze::start() {
    constexpr Point HEAD{0, -40};
    m_running = true;
    m_countFx->reset();
    addAppListener(events::MoveCounter::DECREMENT_MOVE, [this] { m_countFx->decrement(); });
    m_dazedFx->setEmitterPosition(m_hider.position() + HEAD * m_hider.scaleY);
    m_dazedFx->start();
}

void Daze::stop() {
    m_running = false;
    removeAppListener(events::MoveCounter::DECREMENT_MOVE);
    m_dazedFx->stop();
}

} // namespace pan
