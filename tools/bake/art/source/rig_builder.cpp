/*
 * Walks an SVG element tree and cuts what it draws into the parts and layers of a Rig. visit picks
 * the elements for the wanted view and works out their places, writeCopy switches parts and
 * chooses a writer, and the writers append to the current layer. A change of part ends that layer
 * and opens another inside the same groups, which keeps the drawing order. Gradients, filters and
 * other drawings come in through Drawings. Parents are settled at the end, when all parts are
 * known.
 */
#include "bake/art/source/rig_builder.h"

#include "bake/art/source/shorthand.h"
#include "bake/driver/files.h"

#include <fmt/core.h>

namespace bake {
namespace {

using shorthand::take;

constexpr std::string_view SHAPES = "path rect circle ellipse line polyline polygon text tspan textPath stop";
// These two lists give a parent to a part that neither names one nor lies within another part.
constexpr std::string_view ON_THE_HEAD = "face hair hat earL earR";
constexpr std::string_view ON_THE_BODY = "head armL armR wingL wingR tail";
// Counts included drawings as well as nested elements, so a drawing that includes itself ends in
// an error instead of endless recursion.
constexpr int DEEPEST_NESTING = 100;

// Under the even-odd rule, a huge square with the outline in it covers everything but the outline.
// Shifted up and to the left, it leaves of the shape only a rim at the lower right. "M0 0" brings
// the pen back from the square's corner, so an outline that starts with a relative move still
// begins at the origin.
constexpr const char* ALL_BUT_THE_LIT_SIDE =
    R"svg(<clipPath><path clip-rule="evenodd" transform="translate(-4 -5.5)" )svg"
    R"svg(d="M-3000-3000H3000V3000H-3000ZM0 0{}"/></clipPath>)svg";
constexpr const char* SHADE =
    R"svg(<path d="{}" clip-path="url(#{})" stroke="none" fill="#4a2470" fill-opacity=".2"/>)svg";

// The cheap shade is a second path beside the shape, which opacity or a clip path on the shape
// would not reach, so such shapes keep the filter. Without a fill or an outline, a shape keeps it
// too.
bool isShadedShape(const std::string& tag, const Attributes& attributes) {
    return attributes.contains("filter") && attributes.at("filter") == "url(#shade)" &&
           !attributes.contains("opacity") && !attributes.contains("clip-path") &&
           !(attributes.contains("fill") && attributes.at("fill") == "none") &&
           !shorthand::outlineOf(tag, attributes).empty();
}

// The ampersand goes first, or those of "&lt;" and "&quot;" would be escaped again.
std::string escaped(const std::string& text) {
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::vector<std::string> namesIn(const std::string& list) {
    return splitWords(replaceAll(list, ",", " "));
}

class RigBuilder {
public:
    RigBuilder(Drawings& drawings, bool fromBehind) : m_drawings(drawings), m_fromBehind(fromBehind) {}

    // The last layer is still open after the walk and has to be stored by hand. The rig is moved
    // out, so a builder serves for one drawing.
    Rig build(const Element& root) {
        visit(root, {});
        endLayer();
        hangParts();
        return std::move(m_rig);
    }

private:
    // Passed down by value, so siblings do not see each other's changes. `mirrored` stays set for
    // everything below a mirrored copy.
    struct Context {
        Affine transform;
        bool mirrored = false;
        int depth = 0;
    };

    /// A part's `on`, kept until all parts are known.
    struct Hanger {
        int part;
        std::string on;
        Location where;
    };

    /// An element's own attributes win over those of its classes, and a later class over an earlier one.
    Attributes attributesOf(const Element& element) const {
        Attributes attributes;
        for (const std::string& name : splitWords(element.node.attribute("class").value()))
            for (const auto& [property, value] : m_drawings.style(name, element.where()))
                attributes[property] = value;
        for (pugi::xml_attribute attribute : element.node.attributes())
            attributes[attribute.name()] = attribute.value();
        if (attributes.contains("xlink:href"))
            attributes["href"] = take(attributes, "xlink:href");
        // The class has done its work once its styles are plain attributes.
        attributes.erase("class");
        attributes.erase("id");
        return attributes;
    }

    void visit(const Element& element, Context context) {
        if (++context.depth > DEEPEST_NESTING)
            throw Error(element.where(), "a drawing includes itself");
        Attributes attributes = attributesOf(element);
        const std::string view = take(attributes, "view");
        // Noted before elements are left out, so a rig built from the front also knows that the
        // drawing has a back.
        m_rig.hasBack |= view == "back";
        if (view == (m_fromBehind ? "front" : "back"))
            return;

        const std::vector<Affine> places = shorthand::takePlaces(attributes, element.where());
        // The mirrored copies are written first and so lie behind the plain ones. The flip is
        // applied after the place, so a copy at x = 10 has its twin at x = -10.
        if (!take(attributes, "mirror").empty())
            for (const Affine& place : places)
                writeCopy(element, attributes, Affine::scaling(-1, 1) * place,
                          {context.transform, true, context.depth});
        for (const Affine& place : places)
            writeCopy(element, attributes, place, context);
    }

    // The attributes come by value, because the writers change them and the next place needs them
    // whole.
    void writeCopy(const Element& element, Attributes attributes, const Affine& place, Context context) {
        // The sum of all places from the root down serves only to find joints. The markup gets
        // `place` alone, as the groups around it already carry the rest.
        context.transform = context.transform * place;
        const int outerPart = m_part;
        // Must come before anything is written or imported for this element, since both go into
        // the current layer. The outer part is restored at the end, so that siblings do not land
        // in this one.
        if (attributes.contains("part"))
            switchTo(declarePart(attributes, context, element.where()));

        const std::string tag = shorthand::expandShape(element.node.name(), attributes, element.where());
        const std::string transform = place == Affine{} ? "" : " " + transformAttribute(place);
        if (tag == "g" || tag == "include")
            writeGroup(element, attributes, transform, context);
        else if (tag == "use")
            writeUse(element.where(), attributes, transform);
        else if (isShadedShape(tag, attributes))
            writeShaded(element.where(), tag, attributes, transform);
        else
            writeShape(element, tag, attributeText(attributes, element.where()) + transform, context);
        switchTo(outerPart);
    }

    void writeGroup(const Element& element, Attributes& attributes, const std::string& transform,
                    const Context& context) {
        const std::string shadow = take(attributes, "shadow");
        const std::string included = take(attributes, "href");
        // Kept as text, because a part inside the group ends the layer, and endLayer has to open
        // the same group again in the next. It bypasses write, since a group alone shows nothing.
        m_openGroups.push_back("<g" + attributeText(attributes, element.where()) + transform + ">");
        m_layer.body += m_openGroups.back();
        if (!shadow.empty())
            writeShadow(parseNumber(shadow, element.where()));
        // The included drawing comes before the group's own children and so lies behind them.
        if (!included.empty())
            visit(m_drawings.element(included.substr(1), element.where()), context);
        visitChildren(element, context);
        m_layer.body += "</g>";
        m_openGroups.pop_back();
    }

    // The shadow hangs on "all" and not on "self", so it stays on the ground when a motion lifts
    // the figure. A radius of 20 gives an ellipse of 20 by 5.
    void writeShadow(double radius) {
        if (m_rig.find("shadow") < 0)
            m_rig.parts.push_back({"shadow", "", Rig::ALL});
        const int outerPart = m_part;
        switchTo(m_rig.find("shadow"));
        write(fmt::format(R"(<ellipse rx="{}" ry="{}" stroke="none" fill="#2a1640" opacity=".22"/>)", radius,
                          radius / 4));
        switchTo(outerPart);
    }

    /// A lone shape is defined as itself, because a clip path may not use a group.
    void writeUse(const Location& where, Attributes& attributes, const std::string& transform) {
        const std::string href = take(attributes, "href");
        if (!href.starts_with('#'))
            throw Error(where, "<use> needs href=\"#drawing\"");
        const std::string facing = take(attributes, "facing");
        const Role role{.where = where,
                        .drawing = href.substr(1),
                        .motion = take(attributes, "pose"),
                        .shown = namesIn(take(attributes, "show")),
                        .hidden = namesIn(take(attributes, "hide")),
                        .fromBehind = facing == "back",
                        .sideways = facing == "side"};
        // A used drawing stands still, in the pose from the middle of its motion.
        const Markup used = m_drawings.cast(role).at(0.5);
        // The search starts behind the first bracket; a second one means a closing tag or another
        // element.
        const bool isLoneShape = !used.body.empty() && used.body.find('<', 1) == std::string::npos;
        // The used body refers to these by id, so they have to come along.
        m_layer.definitions.insert(used.definitions.begin(), used.definitions.end());
        const std::string id = m_layer.define(isLoneShape ? used.body : "<g>" + used.body + "</g>");
        write("<use href=\"#" + id + "\"" + attributeText(attributes, where) + transform + "/>");
    }

    void writeShape(const Element& element, const std::string& tag, const std::string& attributes,
                    const Context& context) {
        if (tag == "feDropShadow")
            throw Error(element.where(), "librsvg drops whatever uses <feDropShadow>; use class=\"lift\"");
        if (!isAmong(tag, SHAPES) && !isDefinition(tag) && !tag.starts_with("fe"))
            throw Error(element.where(), "unknown element <" + tag + ">");
        if (!element.node.first_child())
            return write("<" + tag + attributes + "/>");
        write("<" + tag + attributes + ">");
        visitChildren(element, context);
        write("</" + tag + ">");
    }

    /// Looks like the shade filter. Any filter costs as much as the whole picture is large, and this is the commonest.
    void writeShaded(const Location& where, const std::string& tag, Attributes& attributes,
                     const std::string& transform) {
        // The outline is worked out once and serves both the clip path and the shade.
        const std::string outline = escaped(shorthand::outlineOf(tag, attributes));
        const std::string unlit = m_layer.define(fmt::format(ALL_BUT_THE_LIT_SIDE, outline));
        // The drawn shade takes the filter's place; with both, the shape would be shaded twice.
        attributes.erase("filter");
        // The transform sits on the group, so that the shape and its shade move together.
        write(fmt::format("<g{}><{}{}/>", transform, tag, attributeText(attributes, where)) +
              fmt::format(SHADE, outline, unlit) + "</g>");
    }

    // Definitions are passed over here because attributeText imports those that are referred to.
    // Text is escaped again, since the parser has decoded it.
    void visitChildren(const Element& element, const Context& context) {
        for (pugi::xml_node child : element.node.children()) {
            if (child.type() != pugi::node_element)
                m_layer.body += escaped(child.value());
            else if (!isDefinition(child.name()))
                visit({element.file, child}, context);
        }
    }

    // Imports go into the current layer, so the text must be written to that same layer, or its
    // references would find nothing.
    std::string attributeText(const Attributes& attributes, const Location& where) {
        std::string text;
        for (auto [name, value] : attributes) {
            // The prefix has 5 letters and the bracket is one more: "url(#shade)" has 11, so 5
            // from index 5 give "shade".
            if (value.starts_with("url(#") && value.ends_with(')'))
                value = "url(#" + m_drawings.import(value.substr(5, value.size() - 6), where, m_layer) + ")";
            else if (name == "href" && value.starts_with('#'))
                value = "#" + m_drawings.import(value.substr(1), where, m_layer);
            else if ((name == "fill" || name == "stroke") && value.find('>') != std::string::npos)
                value = "url(#" + m_layer.define(shorthand::gradient(value)) + ")";
            text += " " + name + "=\"" + escaped(value) + "\"";
        }
        return text;
    }

    /// A part that is named again gains another layer, so that it can lie both behind and before another.
    int declarePart(Attributes& attributes, const Context& context, const Location& where) {
        const auto [fullName, joint] = cutAt(take(attributes, "part"), ' ');
        auto [name, variant] = cutAt(fullName, '.');
        std::string on = take(attributes, "on");
        // In a mirrored copy "armR" becomes "armL". `on` changes too, so a part of the mirrored
        // arm hangs on that arm and not on the original.
        for (std::string* twin : {&name, &on})
            if (context.mirrored && twin->ends_with('R'))
                twin->back() = 'L';
        // A variant starts hidden, so "face.sad" shows only once it is picked by setShown or by a
        // motion.
        const bool hidden = !take(attributes, "hidden").empty() || !variant.empty();
        // The first naming wins: a later joint, `on` or `hidden` for the same part has no effect.
        if (const int known = m_rig.find(name, variant); known >= 0)
            return known;

        // A minus sign also separates numbers, as in SVG paths: "12-30" becomes "12 -30". Without
        // a joint the part turns about the element's own origin.
        const std::vector<double> at = parseNumbers(joint.empty() ? "0 0" : replaceAll(joint, "-", " -"), 2, 2, where);
        // The part around this one is its parent for now. The joint is stored in the coordinates
        // of the whole drawing, as the layers are.
        m_rig.parts.push_back({name, variant, m_part, context.transform * Vec{at[0], at[1]}, hidden});
        const int part = static_cast<int>(m_rig.parts.size()) - 1;
        m_hangers.push_back({part, on, where});
        return part;
    }

    // Without a head, its parts fall back to the body. Without a body, find gives -1 and the max
    // turns that into "self".
    int usualParent(const Part& part) const {
        const bool onTheHead = isAmong(part.name, ON_THE_HEAD);
        if (part.name == "shadow")
            return Rig::ALL;
        if (onTheHead && m_rig.find("head") >= 0)
            return m_rig.find("head");
        return onTheHead || isAmong(part.name, ON_THE_BODY) ? std::max(m_rig.find("body"), Rig::SELF) : Rig::SELF;
    }

    // `on` comes first, then the part around this one, and the usual parent only for parts that
    // lie directly in "self".
    void hangParts() {
        for (const Hanger& hanger : m_hangers) {
            Part& part = m_rig.parts[hanger.part];
            if (!hanger.on.empty())
                part.parent = m_rig.find(hanger.on);
            else if (part.parent == Rig::SELF)
                part.parent = usualParent(part);
            if (part.parent < 0)
                throw Error(hanger.where, "unknown part '" + hanger.on + "'");
            // Rig::place climbs the parents until it passes the root, so a ring would never end.
            // The check follows each change, so a new ring must contain this very part and the
            // walk up is sure to meet it.
            for (int above = part.parent; above >= 0; above = m_rig.parts[above].parent)
                if (above == hanger.part)
                    throw Error(hanger.where, "part '" + part.name + "' hangs on itself");
        }
    }

    void write(const std::string& text) {
        m_layer.body += text;
        m_layerShowsSomething = true;
    }

    // Neighbours of the same part share a layer; only a real change starts another.
    void switchTo(int part) {
        if (part == m_part)
            return;
        endLayer();
        m_part = part;
    }

    /// The groups that are open carry on in the next layer, and so does what they refer to.
    void endLayer() {
        Markup next;
        for (const std::string& group : m_openGroups) {
            m_layer.body += "</g>";
            next.body += group;
        }
        // The reopened groups may name a gradient, filter or clip path that was imported into the
        // old layer. The copy has to be made before that layer is moved away.
        if (next.body.find("url(#") != std::string::npos)
            next.definitions = m_layer.definitions;
        // A layer with nothing but group tags is dropped.
        if (m_layerShowsSomething)
            m_rig.layers.push_back({m_part, std::move(m_layer)});
        m_layer = std::move(next);
        m_layerShowsSomething = false;
    }

    Drawings& m_drawings;
    bool m_fromBehind;
    Rig m_rig;
    std::vector<Hanger> m_hangers;
    // Opening tags from the outermost to the innermost, the order in which endLayer repeats them.
    std::vector<std::string> m_openGroups;
    // What lies outside any named part belongs to "self".
    int m_part = Rig::SELF;
    Markup m_layer;
    bool m_layerShowsSomething = false;
};

} // namespace

bool isDefinition(std::string_view tag) {
    return isAmong(tag, "linearGradient radialGradient filter clipPath mask pattern marker defs style");
}

Rig buildRig(Drawings& drawings, const Element& root, bool fromBehind) {
    return RigBuilder(drawings, fromBehind).build(root);
}

} // namespace bake
