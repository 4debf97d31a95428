/*
 * Maps the downloadable packages with their files and sizes, and finds a package by its id.
 */
#include "models/download_descriptor.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"
#include "models/lookup.h"

std::string AssetDescriptor::path() const {
    // A fileName of a\b\c.png gives a/b/c.png; fileName itself keeps its backslashes, so mapping
    // it back to XML does not change it.
    return strings::join(strings::split(fileName, '\\'), "/");
}

void AssetDescriptor::mapXml(XmlMapper& xml) {
    xml.attribute("fileName", fileName);
}

void DownloadPackage::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("totalBytes", totalBytes);
    xml.list("AssetDescriptor", assets);
}

const DownloadPackage* DownloadDescriptor::getPackage(std::string_view id) const {
    return findBy(packages, &DownloadPackage::id, id);
}

void DownloadDescriptor::mapXml(XmlMapper& xml) {
    xml.attribute("totalBytes", totalBytes);
    xml.list("DownloadPackage", packages);
}
