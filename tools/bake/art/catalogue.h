#pragma once

#include "bake/art/render/skeleton.h"
#include "bake/driver/plan.h"

namespace bake {

/// A folder of the packages, and the device kind that its pictures are made for.
struct Destination {
    std::string folder;
    Device device = Device::TABLET;

    int texelsPerPixel() const { return facts(device).texelsPerPixel; }
};

/// One destination for each device kind where the folder has a "*" for "1x" and "2x", and otherwise one for both.
std::vector<Destination> destinationsOf(const std::string& folder);

/// Everything that the manifests ask for.
struct Catalogue {
    struct ReelEntry {
        Location where;
        Destination destination;
        Reel reel;
        /// What the game asks for to get a run; empty for a still.
        std::string prefix;
        /// The pictures are meant to be found by another run's prefix too.
        bool sharesPrefix = false;
    };

    struct SkeletonEntry {
        Location where;
        Destination destination;
        Skeleton skeleton;
    };

    struct DocumentEntry {
        Location where;
        Output file;
    };

    std::vector<ReelEntry> reels;
    std::vector<SkeletonEntry> skeletons;
    std::vector<DocumentEntry> documents;

    /// Refuses two assets of one name, and a name that a run would pick up, wherever the game loads both at once.
    void checkNames() const;

    /// Adds a job for every entry and one for every folder's atlas.
    void addTo(Plan& plan) &&;
};

} // namespace bake
