#pragma once

#include "bake/art/catalogue.h"

namespace bake {

/// Builds one skeleton from its `skeleton` line and the `armature`, `anim` and `child` lines after it.
class SkeletonReader {
public:
    SkeletonReader(const Line& line, const Destination& to, Drawings& drawings, Catalogue& catalogue);

    void read(const Line& line);

private:
    Catalogue::SkeletonEntry& entry() { return m_catalogue.skeletons[m_index]; }
    Armature& armature(const Line& user);
    Actor cast(const Line& line, const std::string& motion);

    void addArmature(const Line& line);
    void addAnimation(const Line& line);
    void addChild(const Line& line);

    Drawings& m_drawings;
    Catalogue& m_catalogue;
    size_t m_index;
    Line m_armatureLine;
};

} // namespace bake
