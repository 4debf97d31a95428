#pragma once

#include "engine/animation/juggler.h"
#include "engine/display/display_object.h"
#include "engine/skeleton/skeleton_data.h"

class AssetManager;

// Null where the store has no such skeleton.
using Skeleton = std::shared_ptr<const SkeletonData>;

// The clock of all skeletal animation. The game advances it on every frame; no pause stops it and nobody purges it.
Juggler& worldClock();

// A figure drawn by bones. Advancing it only moves a playhead: the bones are posed when somebody looks at them.
class Armature : public DisplayObject, public Animatable {
public:
    // Leaves a time or a number of passes to the animation's own setting.
    static constexpr int OWN = -1;
    static constexpr int ENDLESS = 0;

    // An armature that the skeleton lacks is reported, and is empty. It is not on any clock yet.
    Armature(Skeleton skeleton, std::string_view name, const AssetManager& textures);

    // Plays from the start, blending from the present pose. An unknown name is ignored.
    void gotoAndPlay(std::string_view animation, double fadeIn = OWN, double duration = OWN, int passes = OWN);
    // The last pass has ended, and the armature holds its last pose.
    bool isComplete() const;

    // In the armature's own space, whether or not it is shown. The origin for an unknown bone.
    Point bonePosition(std::string_view bone) const;
    // The first armature among the bone's displays, or null.
    Armature* childArmature(std::string_view bone) const;

    void advanceTime(double seconds) override;
    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    // A bone's pose in its parent's space, and the display that it shows.
    struct Posture {
        BonePose pose;
        int display = 0;
    };
    // A bone in the armature's own space.
    struct Placement {
        Matrix transform;
        double alpha = 1;
        DisplayObject* display = nullptr;
    };

    double animationTime() const;
    std::vector<Posture> postures() const;
    std::vector<Placement> placements() const;

    Skeleton m_skeleton;
    const ArmatureData* m_data;
    // By bone.
    std::vector<std::vector<DisplayObject*>> m_displays;
    std::vector<Armature*> m_childArmatures;

    const AnimationData* m_animation = nullptr;
    double m_elapsed = 0;
    double m_duration = 0;
    double m_fadeIn = 0;
    int m_passes = 1;
    std::vector<Posture> m_fadeFrom;
};
