/*
 * Loads SVG files, indexes their elements and style classes, and makes rigs and actors out of
 * them. Files must be loaded before anything in them is asked for. rig builds a drawing on first
 * use and keeps it; attach, cast and import all get their drawings through it. buildRig receives
 * this object, so building one drawing can lead back here for another.
 */
#include "bake/art/source/drawings.h"

#include "bake/art/source/rig_builder.h"
#include "bake/driver/files.h"

#include <algorithm>

namespace bake {
namespace {

// Text of nothing but white space becomes empty.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

Location SvgFile::locate(size_t offset) const {
    return {path, 1 + static_cast<int>(std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin())};
}

Drawings::Drawings(const std::string& contentFolder, const Motions& motions)
    : m_motions(motions), m_elements(contentFolder, "drawing"), m_styles(contentFolder, "class") {}

void Drawings::load(const std::string& path) {
    const std::string text = readFile(path);
    // Indexed elements point to this entry, so m_files must not move its entries as it grows.
    SvgFile& file = m_files.emplace_back();
    file.path = path;
    // Collected before parsing, because a parse error needs them to name its line.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        file.lineEnds.push_back(end);
    if (const auto result = file.document.load_buffer(text.data(), text.size()); !result)
        throw Error(file.locate(result.offset), result.description());
    for (pugi::xml_node child : file.document.document_element().children())
        index({&file, child});
}

void Drawings::index(const Element& element) {
    if (const pugi::xml_attribute id = element.node.attribute("id"))
        m_elements.add(id.value(), element.where(), element);
    if (element.node.name() == std::string_view("style"))
        readStyles(element);
    for (pugi::xml_node child : element.node.children())
        index({element.file, child});
}

void Drawings::readStyles(const Element& sheet) {
    // Trimming the sheet first leaves nothing but an empty piece after the last brace.
    for (const std::string& rule : split(trimmed(sheet.node.child_value()), '}')) {
        if (rule.empty())
            continue;
        const auto [selector, declarations] = cutAt(trimmed(rule), '{');
        if (!selector.starts_with('.') || declarations.empty())
            throw Error(sheet.where(), "a style rule reads .name{property:value}, not '" + selector + "'");
        Attributes attributes;
        // Pieces without a value, such as the one after a final semicolon, are skipped. A property
        // given twice keeps its last value.
        for (const std::string& declaration : split(declarations, ';'))
            if (const auto [property, value] = cutAt(declaration, ':'); !value.empty())
                attributes[trimmed(property)] = trimmed(value);
        m_styles.add(trimmed(selector.substr(1)), sheet.where(), attributes);
    }
}

// Looks only at the direct children of the root, in document order, and leaves out definitions
// such as gradients. A path that was not loaded gives an empty list.
std::vector<std::string> Drawings::idsIn(const std::string& path) const {
    std::vector<std::string> ids;
    for (const SvgFile& file : m_files)
        if (file.path == path)
            for (pugi::xml_node child : file.document.document_element().children())
                if (child.attribute("id") && !isDefinition(child.name()))
                    ids.emplace_back(child.attribute("id").value());
    return ids;
}

const Rig& Drawings::rig(const std::string& id, bool fromBehind, const Location& user) {
    const Element& root = element(id, user);
    // The entry goes in empty before the rig is built. If building comes back to the same drawing
    // and side, it finds the entry neither new nor filled, which is how self-use is noticed
    // instead of recursing forever.
    const auto [entry, isNew] = m_rigs.try_emplace({root.node, fromBehind});
    if (isNew)
        entry->second = buildRig(*this, root, fromBehind);
    if (!entry->second)
        throw Error(user, "drawing '" + id + "' uses itself");
    return *entry->second;
}

void Drawings::attach(Rig& to, const std::string& drawingAtPart, const Role& role, const Location& namedAt) {
    const auto [id, partName] = cutAt(drawingAtPart, '@');
    const int part = to.find(partName.empty() ? "self" : partName);
    // A missing head is no error: "hat@head" on a drawing without one goes to Rig::SELF instead.
    if (part < 0 && partName != "head")
        throw Error(role.where, "unknown part '" + partName + "'");
    to.attach(rig(id, false, namedAt), std::max(part, Rig::SELF));
}

Actor Drawings::cast(const Role& role) {
    const std::vector<std::string> ids = split(role.drawing, '+');
    // The actor has its own copy of the rig, so what is attached or hidden below does not reach
    // the kept one.
    Actor actor{rig(ids.front(), false, role.where)};
    // Only the front view is asked whether there is a back; without one, the actor keeps its
    // front.
    if (role.fromBehind && actor.rig.hasBack)
        actor.rig = rig(ids.front(), true, role.where);
    // Attached before the motion is composed, so that compose sees their parts too.
    for (size_t i = 1; i < ids.size(); ++i)
        attach(actor.rig, ids[i], role, role.where);

    actor.motion = m_motions.compose(role.motion, actor.rig, role.sideways, role.where);
    if (role.tracks)
        actor.motion.overlay(role.tracks);
    // A drawing that several clips name is attached once, for the first clip that names it. The
    // map also makes the order of attachment depend on names, not on the order of the spans.
    std::map<std::string, Location> extras;
    for (const Motion::Span& span : actor.motion.spans)
        for (const std::string& extra : span.clip->extras)
            extras.emplace(extra, span.clip->where);
    for (const auto& [extra, namedAt] : extras)
        attach(actor.rig, extra, role, namedAt);
    // Waits for the extras, because the motion may move parts that they bring.
    actor.motion.check(actor.rig, role.where);

    for (const std::string& part : role.shown)
        actor.rig.setShown(part, true, role.where);
    // Comes after the shown parts, so a part in both lists ends up hidden.
    for (const std::string& part : role.hidden)
        actor.rig.setShown(part, false, role.where);
    return actor;
}

std::string Drawings::import(const std::string& id, const Location& user, Markup& into) {
    // Going through rig also reports a definition that uses itself.
    const Rig& source = rig(id, false, user);
    const Markup flat = source.flatten(source.restPose());
    if (!isDefinition(element(id, user).node.name()))
        throw Error(user, "'" + id + "' is a drawing, not a gradient, filter, clip path, mask or pattern");
    into.definitions.insert(flat.definitions.begin(), flat.definitions.end());
    return into.define(flat.body);
}

} // namespace bake
