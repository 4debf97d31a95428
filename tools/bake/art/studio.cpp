/*
 * Loads the drawings and manifests of a plan and turns the manifest lines into a catalogue of
 * assets. Loading comes first and defines the motions of all manifests, so a line may use a motion
 * that is written further down or in another file. Each manifest is then read by a reader of its
 * own, whose folders, defaults and skeletons last from line to line but not into the next
 * manifest. Names are checked once everything has been gathered.
 */
#include "bake/art/studio.h"

#include "bake/art/recipes/chapter.h"
#include "bake/art/recipes/particles.h"
#include "bake/art/recipes/pictures.h"
#include "bake/art/recipes/skeletons.h"
#include "bake/driver/files.h"
#include "bake/driver/packages.h"

namespace bake {
namespace {

/// Reads one manifest from top to bottom, keeping what its earlier lines have set.
class ManifestReader {
public:
    ManifestReader(const std::string& contentFolder, Drawings& drawings, Catalogue& catalogue)
        : m_contentFolder(contentFolder), m_drawings(drawings), m_catalogue(catalogue) {}

    void read(const Line& line) {
        if (line.command == "folder")
            setFolders(line);
        else if (line.command == "with")
            setDefaults(line);
        else if (line.command == "chapter")
            addChapter(line, m_contentFolder, m_drawings, m_catalogue);
        else if (line.command != "motion")
            addAsset(line);
    }

private:
    void setFolders(const Line& line) {
        line.word(0, "a package folder");
        line.allow(line.words.size(), "");
        // A folder line starts afresh. The skeletons must go with the destinations, since both
        // lists are matched by index.
        m_destinations.clear();
        m_defaults.clear();
        m_skeletons.clear();
        for (std::string folder : line.words) {
            if (!(folder.starts_with("package_") || isServerPath(folder)) || folder.find("..") != std::string::npos)
                throw Error(line.where, "'" + folder + "' is not a package folder");
            if (folder.ends_with('/'))
                folder.pop_back();
            // One folder may stand for several destinations, and each asset line is carried out
            // for each of them.
            for (const Destination& destination : destinationsOf(folder))
                m_destinations.push_back(destination);
        }
    }

    void setDefaults(const Line& line) {
        line.allow(0, PICTURE_OPTIONS);
        // Replaces the earlier defaults instead of adding to them.
        m_defaults = line.options;
    }

    void addAsset(const Line& written) {
        if (!isAmong(written.command, "still picture run skeleton armature anim child particles"))
            throw Error(written.where, "unknown command '" + written.command + "'");
        if (m_destinations.empty())
            throw Error(written.where, "a 'folder' line must come first");
        // Only one skeleton is described at a time. The loop below appends one reader for each
        // destination, which makes m_skeletons[i] belong to m_destinations[i].
        if (written.command == "skeleton")
            m_skeletons.clear();
        for (size_t i = 0; i < m_destinations.size(); ++i) {
            const Destination& to = m_destinations[i];
            // A fresh copy for each destination, because the defaults and the device change the
            // line.
            Line line = written;
            if (isAmong(line.command, "still picture run armature"))
                line.options.insert(m_defaults.begin(), m_defaults.end());
            line = line.on(to.device);
            if (line.command == "particles")
                m_catalogue.documents.push_back({line.where, particleFile(line, to.folder)});
            else if (line.command == "skeleton")
                m_skeletons.emplace_back(line, to, m_drawings, m_catalogue);
            else if (!isAmong(line.command, "armature anim child"))
                addPictures(line, to, m_drawings, m_catalogue);
            else if (m_skeletons.empty())
                throw Error(line.where, "a 'skeleton' line must come first");
            else
                m_skeletons[i].read(line);
        }
    }

    // These are references, so the reader must not outlive the studio or the catalogue it fills.
    const std::string& m_contentFolder;
    Drawings& m_drawings;
    Catalogue& m_catalogue;
    std::vector<Destination> m_destinations;
    std::map<std::string, std::string> m_defaults;
    /// The skeleton that is being described, once for each destination.
    std::vector<SkeletonReader> m_skeletons;
};

} // namespace

// The drawings are given the motions on construction, so m_motions must stay declared before
// m_drawings. The motions themselves are defined only in the body, after the drawings have been
// loaded.
Studio::Studio(const Plan& plan)
    : m_contentFolder(plan.contentFolder()), m_motions(plan.contentFolder()),
      m_drawings(plan.contentFolder(), m_motions) {
    for (const std::string& file : plan.sources(".svg"))
        m_drawings.load(file);
    for (const std::string& file : plan.sources(".art"))
        for (const Line& line : m_manifests.emplace_back(parseManifest(file, readFile(file))))
            if (line.command == "motion")
                m_motions.define(line);
}

void Studio::read(const std::vector<Line>& manifest, Catalogue& catalogue) {
    ManifestReader reader(m_contentFolder, m_drawings, catalogue);
    for (const Line& line : manifest)
        reader.read(line);
}

Catalogue Studio::catalogue() {
    Catalogue catalogue;
    for (const std::vector<Line>& manifest : m_manifests)
        read(manifest, catalogue);
    // Runs after the last manifest, so that the check covers the entries of all of them together.
    catalogue.checkNames();
    return catalogue;
}

void planArt(Plan& plan) {
    // The temporary Studio lives until addTo has returned.
    Studio(plan).catalogue().addTo(plan);
}

} // namespace bake
