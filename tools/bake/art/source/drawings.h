#pragma once

#include "bake/art/source/motion.h"

#include <deque>
#include <pugixml.hpp>

namespace bake {

/// An SVG file of the content.
struct SvgFile {
    std::string path;
    std::vector<size_t> lineEnds;
    pugi::xml_document document;

    Location locate(size_t offset) const;
};

/// An element of an SVG file.
struct Element {
    const SvgFile* file = nullptr;
    pugi::xml_node node;

    Location where() const { return file->locate(node.offset_debug()); }
};

using Attributes = std::map<std::string, std::string>;

/// Who is wanted, doing what.
struct Role {
    Location where;
    /// Drawings on top of each other: "hatter+teapot@armR".
    std::string drawing;
    std::string motion;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool fromBehind = false;
    bool sideways = false;
    /// Tracks of the user's own, played on top of the motion.
    std::shared_ptr<const Clip> tracks;
};

struct Actor {
    Rig rig;
    Motion motion;

    Markup at(double time) const { return rig.flatten(motion.poseAt(rig, time)); }
};

/// Every element with an id and every style class in the content's SVG files.
class Drawings {
public:
    Drawings(const std::string& contentFolder, const Motions& motions);

    void load(const std::string& path);

    /// The drawings at the top of a loaded file.
    std::vector<std::string> idsIn(const std::string& path) const;

    const Element& element(const std::string& id, const Location& user) const { return m_elements.get(id, user); }
    const Attributes& style(const std::string& name, const Location& user) const { return m_styles.get(name, user); }

    Actor cast(const Role& role);

    /// Copies a gradient, filter or the like into some markup, and returns its id there.
    std::string import(const std::string& id, const Location& user, Markup& into);

private:
    void index(const Element& element);
    void readStyles(const Element& sheet);
    const Rig& rig(const std::string& id, bool fromBehind, const Location& user);
    void attach(Rig& rig, const std::string& drawingAtPart, const Role& role, const Location& namedAt);

    const Motions& m_motions;
    std::deque<SvgFile> m_files;
    Scoped<Element> m_elements;
    Scoped<Attributes> m_styles;
    /// Empty while the rig is being built.
    std::map<std::pair<pugi::xml_node, bool>, std::optional<Rig>> m_rigs;
};

} // namespace bake
