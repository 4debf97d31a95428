#pragma once

#include "engine/xml/xml_document.h"

#include <functional>
#include <optional>

// Carries a model's fields from an element, or into one. A model lists its XML names once, for both directions:
//
//     void Shelf::mapXml(XmlMapper& xml) {
//         xml.attribute("title", title);
//         xml.list("Book", books);
//     }
//
// Names that a model does not list are ignored. An absent attribute reads as 0, false or no text, whatever the field
// held. A model that is a document's root also has `static constexpr const char* XML_NAME`.
class XmlMapper {
public:
    using Body = std::function<void(XmlMapper&)>;

    // A mapper that reads the element.
    explicit XmlMapper(XmlElement element) : m_from(element) {}
    // The text of one element, without a declaration, filled by a mapper that writes.
    static std::string write(const char* name, const Body& body);

    bool reading() const { return !m_to; }
    // Whether the element holds the attribute; always, while writing. For a model whose fields keep their own
    // defaults in place of an absent attribute's 0.
    bool has(const char* name) const { return !reading() || m_from.has(name); }
    // While reading, throws an XmlError at this element unless the condition holds.
    void require(bool condition, std::string_view message) const;
    // While reading, logs a fault of this element with its file and line, for a reader that goes on with a sane value.
    void warn(std::string_view message) const;

    // A number that must lie from `low` to `high`: one outside is logged, and read as the nearer end.
    void attribute(const char* name, int& value, int low, int high);
    void attribute(const char* name, double& value, double low, double high);
    // A whole number from `low` to `high` that must be there: while reading, any other throws an XmlError that quotes
    // it. For a number that nothing could stand in for, such as a price.
    void requiredAttribute(const char* name, int& value, int low, int high);
    // One that may be left out, and then reads as nothing, as other numbers do; but when it stands there it must be a
    // whole number in range, or the document is refused: a count that the game never writes is no count to take, nor to
    // round into range.
    void checkedAttribute(const char* name, int& value, int low, int high);

    void attribute(const char* name, int& value);
    void attribute(const char* name, unsigned& value);
    void attribute(const char* name, float& value);
    void attribute(const char* name, double& value);
    void attribute(const char* name, bool& value);
    void attribute(const char* name, std::string& value);
    // For a text whose absence matters: none is not written.
    void attribute(const char* name, std::optional<std::string>& value);
    // A comma-separated list. An absent attribute is an empty list, an empty one a list of one empty item.
    void attribute(const char* name, std::vector<std::string>& items);
    void attribute(const char* name, std::vector<int>& numbers);

    // A child element that must be there.
    template <class T>
    void child(const char* name, T& model) {
        element(name, true, [&](XmlMapper& xml) { model.mapXml(xml); });
    }

    // A child element that may be absent.
    template <class T>
    void child(const char* name, std::optional<T>& model) {
        if (reading())
            model = m_from.child(name) ? std::optional<T>(std::in_place) : std::nullopt;
        if (model)
            child(name, *model);
    }

    // A child element whose absence reads as if it stood there empty.
    template <class T>
    void childOrEmpty(const char* name, T& model) {
        element(name, false, [&](XmlMapper& xml) { model.mapXml(xml); });
    }

    // The elements of one name that stand directly inside this one.
    template <class List>
    void list(const char* member, List& models) {
        members(member, member, models);
    }

    // The elements inside a wrapper element, read whatever their names.
    template <class List>
    void list(const char* wrapper, const char* member, List& models) {
        element(wrapper, false, [&](XmlMapper& xml) { xml.members(nullptr, member, models); });
    }

private:
    explicit XmlMapper(void* to) : m_to(to) {}

    template <class Number>
    void bounded(const char* name, Number& value, Number low, Number high);

    void element(const char* name, bool required, const Body& body);
    XmlMapper append(const char* name);
    void put(const char* name, const std::string& value);

    template <class List>
    void members(const char* readName, const char* writtenName, List& models) {
        if (reading()) {
            models.clear();
            for (const XmlElement& member : m_from.children(readName)) {
                XmlMapper xml(member);
                models.emplace_back().mapXml(xml);
            }
            return;
        }
        for (auto& model : models) {
            XmlMapper xml = append(writtenName);
            model.mapXml(xml);
        }
    }

    XmlElement m_from;
    void* m_to = nullptr;
};

// Throws an XmlError when the document is of another kind, or lacks what the model requires.
template <class T>
T readXml(const XmlDocument& document) {
    XmlMapper xml(document.root());
    xml.require(document.root().name() == T::XML_NAME, std::string("the root is not <") + T::XML_NAME + ">");
    T model;
    model.mapXml(xml);
    return model;
}

template <class T>
std::string writeXml(const T& model) {
    // mapXml cannot be const, as it also reads; a mapper that writes changes nothing.
    return XmlMapper::write(T::XML_NAME, [&](XmlMapper& xml) { const_cast<T&>(model).mapXml(xml); });
}
