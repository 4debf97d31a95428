#pragma once

#include "core/component.h"
#include "engine/xml/xml_document.h"

// Hands out the documents that no update can change, such as "config" and the book definitions.
class IXmlManager {
public:
    // Parsed afresh at each call. Throws an XmlError for a name that is not one of them.
    virtual XmlDocument getXml(std::string_view name) const = 0;

protected:
    ~IXmlManager() = default;
};

// The tablet's documents, from the read-only application folder.
class XmlManager : public Manager, public IXmlManager {
public:
    explicit XmlManager(SpriteContainer* container) : XmlManager(container, "embedded/tablet") {}

    XmlDocument getXml(std::string_view name) const override;

protected:
    XmlManager(SpriteContainer* container, const char* folder) : Manager(container), m_folder(folder) {}

private:
    const char* m_folder;
};

// The phone's documents.
class XmlManagerPhone : public XmlManager {
public:
    explicit XmlManagerPhone(SpriteContainer* container) : XmlManager(container, "embedded/phone") {}
};
