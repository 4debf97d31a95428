/*
 * Reads and parses a document on demand: with the tablet's folder, "config" becomes
 * "embedded/tablet/config.xml".
 */
#include "services/xml_manager.h"

#include "platform/files.h"
#include "platform/platform.h"

XmlDocument XmlManager::getXml(std::string_view name) const {
    const platform::Path file = platform::inApplication(m_folder) / (std::string(name) + ".xml");
    const std::optional<std::string> text = platform::current().files().read(file);
    // An empty text is not a missing one and goes on to the parser.
    if (!text)
        throw XmlError("Invalid XML file name: " + std::string(name));
    return {*text, file.relative};
}
