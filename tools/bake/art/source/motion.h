#pragma once

#include "bake/art/source/rig.h"
#include "bake/art/source/scoped.h"
#include "bake/art/source/track.h"

#include <memory>

namespace bake {

/// The tracks below one manifest line.
struct Clip {
    static constexpr int USUAL_FRAMES = 12;

    Location where;
    std::vector<Track> tracks;
    int frames = USUAL_FRAMES;
    bool loops = false;
    /// Drawings that the clip brings along, such as "stars@head".
    std::vector<std::string> extras;
    /// The tracks as they were written, which stands for them in cache keys.
    std::string text;

    static std::shared_ptr<const Clip> parse(const Line& line);
};

/// Clips laid out one after another and on top of each other, over a time that runs from 0 to 1.
struct Motion {
    /// While the motion goes from `begin` to `end`, the clip goes from `from` to `to`.
    struct Span {
        std::shared_ptr<const Clip> clip;
        double begin = 0, end = 1;
        double from = 0, to = 1;
    };

    std::vector<Span> spans;
    /// The natural length; 0 for a motion without clips.
    int frames = 0;
    bool loops = false;
    /// Scales every offset.
    double reach = 1;

    /// Plays a clip on top, over the whole length.
    void overlay(std::shared_ptr<const Clip> clip);

    /// Refuses a track for a part that is neither the rig's nor one of those that any figure may lack.
    void check(const Rig& rig, const Location& user) const;

    Pose poseAt(const Rig& rig, double time) const;

    /// The last frame of a loop stops short of the end, which is the first frame again.
    double timeOfFrame(int frame, int count) const;

    void addTo(Key& key) const;
};

/// The named motions of all manifests.
class Motions {
public:
    explicit Motions(const std::string& contentFolder) : m_clips(contentFolder, "motion") {}

    void define(const Line& line);

    /// Reads a recipe such as "hit,cheer*2+blink", picking the variant of each clip that suits the rig.
    Motion compose(const std::string& recipe, const Rig& rig, bool sideways, const Location& user) const;

private:
    std::shared_ptr<const Clip> variant(const std::string& name, const Rig& rig, bool sideways,
                                        const Location& user) const;
    Motion sequence(const std::string& recipe, const Rig& rig, bool sideways, const Location& user) const;

    Scoped<std::shared_ptr<const Clip>> m_clips;
};

} // namespace bake
