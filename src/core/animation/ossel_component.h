#pragma once

#include "core/component.h"
#include "engine/skeleton/armature.h"

// Shows one armature and plays its animations by name. It runs on the world clock, so a paused level does not stop it:
//
//     add<OsselComponent>(store.getSkeleton("cat_skeleton"), store, "catSneeze", "start", OsselComponent::DESTROY);
//
// It is given no time step of its own (m_advanceTime), since nothing would read it: the world clock's step plays it.
// The armature is built once, when the component is made, so neither m_factory nor m_armatureName is kept.
class OsselComponent : public SpriteComponent, public Animatable {
public:
    // What follows the end of an animation.
    enum EndAction {
        // It holds the last pose.
        NONE,
        LOOP,
        DESTROY,
    };

    // Without an animation it is hidden until one is played.
    OsselComponent(Skeleton skeleton, const AssetManager& textures, std::string_view armatureName,
                   std::string_view animationName = {}, EndAction endAction = NONE);

    // At the end of an animation, before the end action; of a loop, after every pass.
    Signal<> completed;

    // Shows the component and plays from the start. The empty name hides it, and changes nothing else.
    void play(std::string_view name, EndAction endAction = NONE, double fadeInTime = Armature::OWN,
              double duration = Armature::OWN);
    // Plays an animation of the armature that a bone carries. Its end is not reported.
    void playInnerAnimation(std::string_view bone, std::string_view name, double fadeInTime = Armature::OWN,
                            double duration = Armature::OWN, bool loop = false);
    // Stands in the animation's last pose from the next frame on.
    void gotoAndStop(std::string_view name);

    // Its space is the component's own.
    Armature& armature() const { return *m_armature; }

    void advanceTime(double seconds) override;

private:
    // Its own display too, the component's child: the m_armatureClip.
    Armature* m_armature;
    std::string m_animName;
    EndAction m_endPlayAction = NONE;
    bool m_complete = false;
};
