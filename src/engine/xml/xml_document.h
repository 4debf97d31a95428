#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A document that cannot be parsed or lacks something its reader needs. The text begins with "file:line: ".
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlSource;

// A view of one element, good for as long as its document. A missing element is false, and has nothing in it.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return m_node != nullptr; }
    std::string_view name() const;
    // The text between the element's tags.
    std::string_view content() const;

    // Attributes. Only an absent one reads as `absent`; one that is empty or no number reads as 0.
    bool has(const char* attribute) const;
    std::string text(const char* attribute, std::string_view absent = {}) const;
    double number(const char* attribute, double absent = 0) const;
    // A fraction is cut off.
    int integer(const char* attribute, int absent = 0) const;
    // True only for "true", in any case.
    bool flag(const char* attribute, bool absent = false) const;

    XmlElement child(const char* name) const;
    XmlElement requiredChild(const char* name) const;
    // The child elements of that name in file order; all of them when no name is given.
    std::vector<XmlElement> children(const char* name = nullptr) const;

    // The message after this element's file and line, as an XmlError would say it.
    std::string pointAt(std::string_view message) const;
    // Throws an XmlError that points at this element.
    [[noreturn]] void fail(std::string_view message) const;

private:
    friend class XmlDocument;

    XmlElement(const XmlSource* source, void* node) : m_source(source), m_node(node) {}

    const XmlSource* m_source = nullptr;
    void* m_node = nullptr;
};

// A parsed XML file. It never changes, so copies are cheap and share it.
class XmlDocument {
public:
    // The text is UTF-8. A byte-order mark and a missing blank between attributes are forgiven; anything else that is
    // malformed throws an XmlError. The name is what messages call the document.
    XmlDocument(std::string_view text, std::string name);

    const std::string& name() const;
    XmlElement root() const;

private:
    std::shared_ptr<const XmlSource> m_source;
};
