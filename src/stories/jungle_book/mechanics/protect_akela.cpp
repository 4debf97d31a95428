/*
 * Runs the pack's turns and the catch by answering events. A move event gives one step to each
 * active wolf, and a scare event drives one of them off. A catch event starts the cloud and, a
 * quarter of a second later, shrinks guards and wolves away. Through the stop query the level
 * learns whether it may go on, which depends on the pack's rest and on the two flags of the catch.
 */
#include "stories/jungle_book/mechanics/protect_akela.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "events/border.h"
#include "events/counters.h"
#include "services/game.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/mechanics/jungle_wolf.h"
#include "stories/jungle_book/sides.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace jungle_book {
namespace {

void shrinkAway(DisplayObject* object, double seconds) {
    // Scale and alpha reach zero together, and only then is the object hidden. It is not
    // destroyed, so pointers to it stay valid.
    Level::juggler().tween(object, object, seconds).scaleTo(0).fadeTo(0).onComplete([object] {
        object->visible = false;
    });
}

} // namespace

ThreeWolves::ThreeWolves(Sprite& layer) {
    for (int id = 0; id < std::ssize(m_wolves); ++id) {
        m_wolves[id] = layer.add<JungleWolf>(id);
        m_wolves[id]->setStartPosition(ProtectAkelaMechanic::START_INDEX);
    }
    addAppListener(events::MoveCounter::DECREMENT_MOVE, &ThreeWolves::step);
    addAppListener(events::ThreeWolves::SCARE_WOLF, &ThreeWolves::scare);
}

bool ThreeWolves::atRest() const {
    // A scared wolf still walks the steps it had, and the level waits for their reports.
    return std::ranges::none_of(m_wolves,
                                [](const JungleWolf* wolf) { return wolf->isWalking() || wolf->isLeaping(); });
}

void ThreeWolves::hideWolves() {
    for (JungleWolf* wolf : m_wolves)
        shrinkAway(wolf, 0.25);
}

void ThreeWolves::step() {
    for (JungleWolf* wolf : m_wolves)
        if (wolf->isActive())
            wolf->giveMove(1);
}

// Takes the lowest id that is still active, so repeated scares go through the pack in order. With
// none left it does nothing.
void ThreeWolves::scare() {
    if (const auto first = std::ranges::find_if(m_wolves, &JungleWolf::isActive); first != m_wolves.end())
        (*first)->doScaredAction();
}

ProtectAkelaMechanic::ProtectAkelaMechanic(Sprite& elements) {
    m_fight = scenery::scuffleCloud(*this);
    m_fight->setEmitterPosition(borderPoint(0));

    m_guards = elements.add<Sprite>();
    m_guards->setPosition(borderPoint(0));
    m_guards->touchable = false;
    m_guards->addChild(scenery::loop(scenery::clip(*this, "b05ch05_Mowgli_torch_4_", Point{32, 69})));
    m_guards->addChild(scenery::loop(scenery::clip(*this, "b05ch05_Akela_idle_", Point{30, 62})))
        ->setPosition(-50, 8.5);
    m_pack = make<ThreeWolves>(elements);

    addAppListener(events::ProtectAkelaMechanic::CATCH_AKELA, &ProtectAkelaMechanic::startFight);
    addAppListener(events::BorderCharacter::IS_STOPPED, [this] { return m_done || (!m_catching && m_pack->atRest()); });
}

void ProtectAkelaMechanic::startFight() {
    // A second wolf may land while the cloud still emits. Going on would replace the pending call
    // and put off the shrinking.
    if (m_fight->isEmitting())
        return;
    m_fight->start();
    m_catching = true;
    replaceDelayCall(Level::juggler(), &ProtectAkelaMechanic::hideCharacters, 0.25);
}

void ProtectAkelaMechanic::hideCharacters() {
    shrinkAway(m_guards, 0.5);
    m_pack->hideWolves();
    // Once done is set, the stop query answers true whatever the wolves still do.
    m_catching = false;
    m_done = true;
}

} // namespace jungle_book
