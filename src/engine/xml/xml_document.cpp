/*
 * Parses XML text with pugixml and answers questions about its elements. The constructor mends the
 * text, notes where its lines break, and then parses it, so that a pugixml offset can later be
 * turned into a line number for an error message. Line breaks and tree live together in one
 * XmlSource, which copies of a document share. Elements hold only raw pointers into it, so they
 * must not outlive the last document that shares it.
 */
#include "engine/xml/xml_document.h"

#include "engine/strings.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>
#include <pugixml.hpp>

struct XmlSource {
    std::string name;
    // Offsets of the line breaks in the mended text, in ascending order, which the binary search
    // in pointAt relies on.
    std::vector<ptrdiff_t> lineBreaks;
    pugi::xml_document tree;

    std::string pointAt(ptrdiff_t offset, std::string_view message) const {
        const auto line = std::ranges::lower_bound(lineBreaks, offset) - lineBreaks.begin() + 1;
        return fmt::format("{}:{}: {}", name, line, message);
    }

    [[noreturn]] void fail(ptrdiff_t offset, std::string_view message) const {
        throw XmlError(pointAt(offset, message));
    }
};

namespace {

// A null pointer gives an empty pugixml node, whose queries answer with empty values. That is why
// the methods of a missing element need no checks of their own.
pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

// Moves the text up to and including the next `end` over to `out`; all of it when there is no such end.
void copyThrough(std::string_view& text, std::string_view end, std::string& out) {
    // Starting at 1 keeps an opening quote from being taken for its own end: in "1"b the end is
    // found at 2, and three characters move.
    const size_t found = text.find(end, 1);
    const size_t length = found == text.npos ? text.size() : found + end.size();
    out += text.substr(0, length);
    text.remove_prefix(length);
}

// Level files are edited by hand and may hold a="1"b="2", which pugixml refuses.
std::string separateAttributes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    while (!text.empty()) {
        const char next = text.front();
        if (text.starts_with("<!--")) {
            copyThrough(text, "-->", out);
        } else if (text.starts_with("<![CDATA[")) {
            copyThrough(text, "]]>", out);
        } else if (inTag && (next == '"' || next == '\'')) {
            copyThrough(text, text.substr(0, 1), out);
            // A name right after the closing quote gets its blank, but an ending such as > or />
            // does not. The cast is needed because isalpha is undefined for negative char values,
            // which UTF-8 bytes can be.
            if (!text.empty() && (std::isalpha(static_cast<unsigned char>(text.front())) || text.front() == '_'))
                out += ' ';
        } else {
            // Quotes count only inside a tag, so an apostrophe in running text starts no skip. A >
            // within a quoted value never gets here, as the branch above has already copied it.
            inTag = next == '<' || (inTag && next != '>');
            out += next;
            text.remove_prefix(1);
        }
    }
    return out;
}

} // namespace

XmlDocument::XmlDocument(std::string_view text, std::string name) {
    auto source = std::make_shared<XmlSource>();
    source->name = std::move(name);
    const std::string mended = separateAttributes(text);
    // Counted in the mended text, because that is what pugixml's offsets refer to. This must come
    // before parsing, as a parse error already needs the line.
    for (size_t at = mended.find('\n'); at != mended.npos; at = mended.find('\n', at + 1))
        source->lineBreaks.push_back(static_cast<ptrdiff_t>(at));

    // load_buffer parses a copy of its own, so the tree does not depend on the mended string,
    // which ends with the constructor.
    const auto result =
        source->tree.load_buffer(mended.data(), mended.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        source->fail(result.offset, result.description());
    m_source = std::move(source);
}

const std::string& XmlDocument::name() const {
    return m_source->name;
}

XmlElement XmlDocument::root() const {
    return {m_source.get(), m_source->tree.document_element().internal_object()};
}

std::string_view XmlElement::name() const {
    return nodeOf(m_node).name();
}

std::string_view XmlElement::content() const {
    // Only the first text or CDATA directly inside counts; text after a nested element is not
    // joined to it.
    return nodeOf(m_node).child_value();
}

bool XmlElement::has(const char* attribute) const {
    return !nodeOf(m_node).attribute(attribute).empty();
}

std::string XmlElement::text(const char* attribute, std::string_view absent) const {
    const auto found = nodeOf(m_node).attribute(attribute);
    return std::string(found ? found.value() : absent);
}

double XmlElement::number(const char* attribute, double absent) const {
    const auto found = nodeOf(m_node).attribute(attribute);
    return found ? strings::toNumber(found.value()) : absent;
}

int XmlElement::integer(const char* attribute, int absent) const {
    const auto found = nodeOf(m_node).attribute(attribute);
    return found ? strings::toInt(found.value()) : absent;
}

bool XmlElement::flag(const char* attribute, bool absent) const {
    const auto found = nodeOf(m_node).attribute(attribute);
    return found ? strings::toFlag(found.value()) : absent;
}

XmlElement XmlElement::child(const char* name) const {
    return {m_source, nodeOf(m_node).child(name).internal_object()};
}

XmlElement XmlElement::requiredChild(const char* name) const {
    const XmlElement found = child(name);
    // The error points at this element, since the missing child has no position.
    if (!found)
        fail(fmt::format("<{}> has no <{}>", this->name(), name));
    return found;
}

std::vector<XmlElement> XmlElement::children(const char* name) const {
    std::vector<XmlElement> found;
    for (const pugi::xml_node node : nodeOf(m_node).children())
        if (node.type() == pugi::node_element && (!name || std::string_view(name) == node.name()))
            found.push_back({m_source, node.internal_object()});
    return found;
}

std::string XmlElement::pointAt(std::string_view message) const {
    return m_source ? m_source->pointAt(nodeOf(m_node).offset_debug(), message) : std::string(message);
}

void XmlElement::fail(std::string_view message) const {
    throw XmlError(pointAt(message));
}
