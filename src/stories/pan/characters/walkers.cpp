/*
 * Builds the looks of the walkers and the behaviour that several of them share. A look pairs an
 * idle run with a walk run, and the border character underneath plays them. HeldWalker puts two
 * gates before that base: m_held refuses new steps, and m_acting keeps the idle from cutting off a
 * pose. GardenWalker reports its place to the garden as it appears and moves.
 */
#include "stories/pan/characters/walkers.h"

#include "engine/runtime.h"

namespace pan {

WalkerAnimation figureRun(std::string_view id, std::string prefix, pivots::Pivots pivots, double fps) {
    return {id, {std::move(prefix)}, std::move(pivots), fps};
}

WalkerLook walkerLook(WalkerAnimation idle, WalkerAnimation walk, double scale) {
    return {.animations = {std::move(idle), std::move(walk)}, .scale = scale};
}

void addGroundShadow(Sprite& figure, double scale) {
    Image* shadow = scenery::image(figure, "BookPanCharacterShadow");
    shadow->setScale(scale);
    figure.addChildAt(shadow, 0);
}

namespace {

WalkerLook plainLook(std::string idlePrefix, const pivots::Pivots& idlePivots, std::string walkPrefix,
                     const pivots::Pivots& walkPivots, double scale = scenery::STANDING_SCALE) {
    return walkerLook(figureRun(BorderCharacter::ANIMATION_IDLE, std::move(idlePrefix), idlePivots),
                      figureRun(BorderCharacter::ANIMATION_WALK, std::move(walkPrefix), walkPivots), scale);
}

} // namespace

WalkerLook looks::peterPan() {
    return plainLook("b04ch00_PeterPan_idle_", pivots::PETER_IDLE, "b04ch00_PeterPan_fly_{}_", pivots::PETER_FLY);
}

WalkerLook looks::tootles() {
    return plainLook("b04ch03_Tootles_idle_", pivots::TOOTLES_IDLE, "b04_ch03_tootles_anim_walk_{}_",
                     pivots::TOOTLES_WALK);
}

WalkerLook looks::tinkerBell() {
    return plainLook("b04_ch03_tinkerbell_idle_", pivots::TINKER_BELL_IDLE, "b04_ch03_tinkerbell_anim_fly_{}_",
                     pivots::TINKER_BELL_FLY, 1);
}

WalkerLook looks::captainHook() {
    return plainLook("b04_ch05_hook_idle_", pivots::HOOK_IDLE, "b04_ch05_hook_walk_{}_", pivots::HOOK_WALK);
}

WalkerLook looks::nana() {
    return plainLook("b04_ch03_Nana_idle_", pivots::STANDING, "b04_ch06_nana_walk_{}_", pivots::STANDING);
}

WalkerLook looks::mrsDarling() {
    return plainLook("b04ch06_MrsDarling_idle_", pivots::STANDING, "b04ch06_MrsDarling_walk_{}_", pivots::STANDING);
}

// Only the idle is held back, so one pose can follow another while m_acting is set. Whoever wants
// the idle after a pose must clear m_acting first, unless a new step has done so.
void HeldWalker::setAnimation(std::string_view id, Playback playback) {
    if (id != ANIMATION_IDLE || !m_acting)
        BorderCharacter::setAnimation(id, std::move(playback));
}

void HeldWalker::moveCharacterToNextLocation() {
    // A refused step is not remembered here, and clearing m_held does not start one by itself.
    if (m_held)
        return;
    m_acting = false;
    takeStep();
}

// Starts a pose and returns a wait as long as its run, for a script to await. The length is read
// after the restart, when m_tween belongs to the new pose. m_acting stays set when the wait ends.
Pause HeldWalker::act(std::string_view id) {
    m_acting = true;
    setTimeScale(1);
    restartAnimation(id);
    return {m_juggler, m_tween->totalTime()};
}

// Only the animations and the scale are taken from the look. A startSlot set there is dropped, in
// keeping with appear, which registers the walker at garden slot 0.
GardenWalker::GardenWalker(WalkerLook look, std::string type)
    : BorderCharacter({.animations = std::move(look.animations), .scale = look.scale, .walksGarden = true}),
      m_type(std::move(type)) {}

void GardenWalker::appear() {
    appBroadcast(events::GardenManager::SET_GARDEN_SLOT_ITEM, 0, m_type, this);
    BorderCharacter::appear();
}

void GardenWalker::stepOn(int pending) {
    // Kept because the move changes m_current: a step from 4 to 5 is reported as 4, 5. The report
    // must follow the move, or both numbers would be the same.
    const int left = m_current;
    m_active = false;
    m_moveCount = pending;
    moveCharacterToNextLocation();
    appBroadcast(events::GardenManager::CHANGE_SLOT_POSITION, left, m_current);
}

Wendy::Wendy()
    : BorderCharacter(
          plainLook("b04_ch03_wendy_anim_idle_", pivots::WENDY_IDLE, "b04_ch03_wendy_anim_fly_{}", pivots::WENDY_FLY)),
      m_shadow(addChild(scenery::image(*this, "BookPanCharacterShadow"))), m_wendyContainer(add<Sprite>()) {
    runtime().frame.connect(this, [this] {
        constexpr double SHADOW_SWELL = 0.15;
        m_wendyContainer->y = m_bob.next();
        // The shadow is widest when she hangs lowest, as y grows downward: 1 at a y of 0, and 1.15
        // at Bob::m_max.
        m_shadow->setScale(1 + m_wendyContainer->y / Bob::m_max * SHADOW_SWELL);
    });
}

// The base class registers the clip, which then moves into the container, so that it bobs while
// the shadow outside stays on the ground.
MovieClip* Wendy::addAnimation(std::string_view id, MovieClip* animation) {
    return m_wendyContainer->addChild(BorderCharacter::addAnimation(id, animation));
}

// MERMAID_IDLE is a single point, and the braces make it the list of one that plainLook takes.
BorderMermaid::BorderMermaid()
    : BorderCharacter(plainLook("b04_ch04_mermaid_idle_6_", {pivots::MERMAID_IDLE}, "b04_ch04_mermaid_swim_{}_",
                                pivots::MERMAID_SWIM, 1)) {}

} // namespace pan
