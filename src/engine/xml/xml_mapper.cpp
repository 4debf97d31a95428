/*
 * Carries values between fields and XML in a direction set by whether the mapper holds a node to
 * write to. Reading takes them from an XmlElement; writing appends attributes and elements to a
 * pugixml tree that write() then turns into text. Ranges are checked only while reading, so a
 * field outside its range is written as it is. Nested elements get a mapper of their own, which
 * lives only while the body runs.
 */
#include "engine/xml/xml_mapper.h"

#include "engine/strings.h"
#include "platform/log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/core.h>
#include <pugixml.hpp>

namespace {

pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

struct TextWriter : pugi::xml_writer {
    // pugixml may hand over its output in several pieces, so each is added to the last.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

} // namespace

std::string XmlMapper::write(const char* name, const Body& body) {
    pugi::xml_document tree;
    // The document node serves as the first node to write to, and the named element becomes its
    // child. Mappers keep bare pointers into the tree, so it must outlive them.
    XmlMapper root = XmlMapper(tree.internal_object()).append(name);
    body(root);
    TextWriter writer;
    tree.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A member of a local object is not moved on return by itself; without the move the text would
    // be copied.
    return std::move(writer.text);
}

void XmlMapper::require(bool condition, std::string_view message) const {
    if (reading() && !condition)
        m_from.fail(message);
}

void XmlMapper::warn(std::string_view message) const {
    if (reading())
        platform::logError(m_from.pointAt(message));
}

template <class Number>
void XmlMapper::bounded(const char* name, Number& value, Number low, Number high) {
    // Takes the overload without a range, so a whole number loses its fraction before it is
    // compared: 7.9 passes a high of 7. An absent attribute reads as 0, and with a low of 1 is
    // logged and becomes 1.
    attribute(name, value);
    if (!reading() || (value >= low && value <= high))
        return;
    const Number nearer = value < low ? low : high;
    warn(fmt::format("{}=\"{}\" is {} {}, and reads as {}", name, m_from.text(name), value < low ? "below" : "above",
                     nearer, nearer));
    value = nearer;
}

void XmlMapper::attribute(const char* name, int& value, int low, int high) {
    bounded(name, value, low, high);
}

void XmlMapper::attribute(const char* name, double& value, double low, double high) {
    bounded(name, value, low, high);
}

void XmlMapper::requiredAttribute(const char* name, int& value, int low, int high) {
    if (!reading())
        return put(name, std::to_string(value));
    const std::string text = m_from.text(name);
    // Not a number fails every comparison.
    const double number = m_from.has(name) ? strings::parseNumber(text).value_or(NAN) : NAN;
    // 3.5 is refused because it differs from its truncation, 3. The range is tested on the double,
    // so the cast below cannot overflow.
    require(number == std::trunc(number) && number >= low && number <= high,
            fmt::format("{}=\"{}\" is no whole number from {} to {}", name, text, low, high));
    value = static_cast<int>(number);
}

void XmlMapper::checkedAttribute(const char* name, int& value, int low, int high) {
    // Left out, it reads as 0, as any absent number does.
    if (reading() && !m_from.has(name)) {
        // This 0 is not held against the range: with a low of 1, an absent attribute still gives
        // 0.
        value = 0;
        return;
    }
    requiredAttribute(name, value, low, high);
}

void XmlMapper::attribute(const char* name, int& value) {
    if (reading())
        value = m_from.integer(name);
    else
        put(name, std::to_string(value));
}

void XmlMapper::attribute(const char* name, unsigned& value) {
    // Clamped while still a double, since casting a negative or too large one to unsigned is
    // undefined. So -3 reads as 0.
    if (reading())
        value = static_cast<unsigned>(std::clamp<double>(m_from.number(name), 0, UINT_MAX));
    else
        put(name, std::to_string(value));
}

void XmlMapper::attribute(const char* name, float& value) {
    if (reading())
        value = static_cast<float>(m_from.number(name));
    else
        put(name, fmt::format("{}", value));
}

void XmlMapper::attribute(const char* name, double& value) {
    if (reading())
        value = m_from.number(name);
    else
        put(name, strings::fromNumber(value));
}

void XmlMapper::attribute(const char* name, bool& value) {
    if (reading())
        value = m_from.flag(name);
    else
        put(name, value ? "true" : "false");
}

void XmlMapper::attribute(const char* name, std::string& value) {
    if (reading())
        value = m_from.text(name);
    else
        put(name, value);
}

void XmlMapper::attribute(const char* name, std::optional<std::string>& value) {
    // An attribute that is there but empty gives an empty text, not none.
    if (reading())
        value = m_from.has(name) ? std::optional(m_from.text(name)) : std::nullopt;
    else if (value)
        put(name, *value);
}

void XmlMapper::attribute(const char* name, std::vector<std::string>& items) {
    if (reading())
        items = m_from.has(name) ? strings::split(m_from.text(name)) : std::vector<std::string>{};
    else if (!items.empty())
        put(name, strings::join(items));
}

// Goes through the list of texts in both directions. While reading, the texts made from the old
// numbers are simply replaced.
void XmlMapper::attribute(const char* name, std::vector<int>& numbers) {
    std::vector<std::string> items;
    items.reserve(numbers.size());
    for (const int number : numbers)
        items.push_back(std::to_string(number));
    attribute(name, items);
    if (reading()) {
        // transform writes into elements that already exist, so the size must be right first.
        numbers.resize(items.size());
        std::ranges::transform(items, numbers.begin(), strings::toInt);
    }
}

void XmlMapper::element(const char* name, bool required, const Body& body) {
    // A missing optional child still gives a reading mapper, so the body runs and each field gets
    // its absent value. While writing, the element is appended whether or not it is required.
    XmlMapper xml = !reading() ? append(name) : XmlMapper(required ? m_from.requiredChild(name) : m_from.child(name));
    body(xml);
}

XmlMapper XmlMapper::append(const char* name) {
    return XmlMapper(nodeOf(m_to).append_child(name).internal_object());
}

void XmlMapper::put(const char* name, const std::string& value) {
    // Adds without looking for an attribute of the same name, so a name mapped twice would be
    // written twice. pugixml keeps its own copy of the value and escapes it on saving.
    nodeOf(m_to).append_attribute(name).set_value(value.c_str());
}
