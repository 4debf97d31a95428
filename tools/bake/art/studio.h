#pragma once

#include "bake/art/catalogue.h"

namespace bake {

/// All drawings, motions and manifests of the content.
class Studio {
public:
    explicit Studio(const Plan& plan);

    Drawings& drawings() { return m_drawings; }

    /// What all manifests ask for.
    Catalogue catalogue();

    /// Adds what the lines of one manifest ask for.
    void read(const std::vector<Line>& manifest, Catalogue& catalogue);

private:
    std::string m_contentFolder;
    Motions m_motions;
    Drawings m_drawings;
    std::vector<std::vector<Line>> m_manifests;
};

/// Pictures, skeletons, particle files and path maps, from the .art manifests and the .svg files.
void planArt(Plan& plan);

} // namespace bake
