#include "stories/pan/characters/walkers.h"

#include "engine/runtime.h"

namespace pan {

WalkerAnimation figureRun(std::string_view id, std::string prefix, double fps) {
    return {id, {std::move(prefix)}, {FEET}, fps};
}

WalkerLook walkerLook(std::string idlePrefix, std::string walkPrefix, double scale) {
    return {.animations = {figureRun(BorderCharacter::ANIMATION_IDLE, std::move(idlePrefix)),
                           figureRun(BorderCharacter::ANIMATION_WALK, std::move(walkPrefix))},
            .scale = scale};
}

WalkerLook looks::peterPan() {
    return walkerLook("b04ch00_PeterPan_idle_", "b04ch00_PeterPan_fly_{}_");
}

WalkerLook looks::tootles() {
    return walkerLook("b04ch03_Tootles_idle_", "b04_ch03_tootles_anim_walk_{}_");
}

WalkerLook looks::tinkerBell() {
    return walkerLook("b04_ch03_tinkerbell_idle_", "b04_ch03_tinkerbell_anim_fly_{}_", 1);
}

WalkerLook looks::captainHook() {
    return walkerLook("b04_ch05_hook_idle_", "b04_ch05_hook_walk_{}_");
}

WalkerLook looks::nana() {
    return walkerLook("b04_ch03_Nana_idle_", "b04_ch06_nana_walk_{}_");
}

WalkerLook looks::mrsDarling() {
    return walkerLook("b04ch06_MrsDarling_idle_", "b04ch06_MrsDarling_walk_{}_");
}

void HeldWalker::setAnimation(std::string_view id, Playback playback) {
    if (id != ANIMATION_IDLE || !m_acting)
        BorderCharacter::setAnimation(id, std::move(playback));
}

void HeldWalker::moveCharacterToNextLocation() {
    if (m_held)
        return;
    m_acting = false;
    takeStep();
}

Pause HeldWalker::act(std::string_view id) {
    m_acting = true;
    setTimeScale(1);
    restartAnimation(id);
    return {m_juggler, m_tween->totalTime()};
}

GardenWalker::GardenWalker(WalkerLook look, std::string type)
    : BorderCharacter({.animations = std::move(look.animations), .scale = look.scale, .walksGarden = true}),
      m_type(std::move(type)) {}

void GardenWalker::appear() {
    appBroadcast(events::GardenManager::SET_GARDEN_SLOT_ITEM, 0, m_type, this);
    BorderCharacter::appear();
}

void GardenWalker::stepOn(int pending) {
    const int left = m_current;
    m_active = false;
    m_moveCount = pending;
    moveCharacterToNextLocation();
    appBroadcast(events::GardenManager::CHANGE_SLOT_POSITION, left, m_current);
}

Wendy::Wendy()
    : BorderCharacter(walkerLook("b04_ch03_wendy_anim_idle_", "b04_ch03_wendy_anim_fly_{}")),
      m_shadow(addChild(scenery::image(*this, "BookPanCharacterShadow"))), m_wendyContainer(add<Sprite>()) {
    runtime().frame.connect(this, [this] {
        constexpr double SHADOW_SWELL = 0.15;
        m_wendyContainer->y = m_bob.next();
        m_shadow->setScale(1 + m_wendyContainer->y / Bob::REACH * SHADOW_SWELL);
    });
}

MovieClip* Wendy::addAnimation(std::string_view id, MovieClip* animation) {
    return m_wendyContainer->addChild(BorderCharacter::addAnimation(id, animation));
}

BorderMermaid::BorderMermaid()
    : BorderCharacter(walkerLook("b04_ch04_mermaid_idle_6_", "b04_ch04_mermaid_swim_{}_", 1)) {}

} // namespace pan
