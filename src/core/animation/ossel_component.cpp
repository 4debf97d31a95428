/*
 * Drives an armature from the world clock and acts when its animation ends. play records the name
 * and the end action; advanceTime moves the armature, reports the end through completed, and then
 * loops, destroys or holds. m_complete keeps a held pose from being reported again at each step.
 */
#include "core/animation/ossel_component.h"

namespace {

// Shorter than a step of the world clock.
constexpr double AN_INSTANT = 0.01;

} // namespace

OsselComponent::OsselComponent(Skeleton skeleton, const AssetManager& textures, std::string_view armatureName,
                               std::string_view animationName, EndAction endAction)
    : m_armature(add<Armature>(std::move(skeleton), armatureName, textures)) {
    worldClock().add(this);
    play(animationName, endAction);
}

void OsselComponent::play(std::string_view name, EndAction endAction, double fadeInTime, double duration) {
    visible = !name.empty();
    if (name.empty())
        return;
    m_complete = false;
    m_endPlayAction = endAction;
    m_animName = name;
    m_armature->gotoAndPlay(name, fadeInTime, duration);
}

void OsselComponent::playInnerAnimation(std::string_view bone, std::string_view name, double fadeInTime,
                                        double duration, bool loop) {
    m_complete = false;
    if (Armature* inner = m_armature->childArmature(bone))
        inner->gotoAndPlay(name, fadeInTime, duration, loop ? Armature::ENDLESS : 1);
}

void OsselComponent::gotoAndStop(std::string_view name) {
    m_complete = false;
    // The whole animation is squeezed into less than one clock step, so the next step reaches its
    // end.
    m_armature->gotoAndPlay(name, AN_INSTANT, AN_INSTANT, 1);
}

void OsselComponent::advanceTime(double seconds) {
    m_armature->advanceTime(seconds);
    if (m_complete || !m_armature->isComplete())
        return;

    // The action is copied and the flag set before the event, because a listener may call play,
    // which sets both anew.
    const EndAction action = m_endPlayAction;
    m_complete = action != LOOP;
    completed.emit();
    // A listener that has played something else has had the last word.
    if (action == LOOP && m_armature->isComplete())
        m_armature->gotoAndPlay(m_animName);
    else if (action == DESTROY)
        destroy();
}
