/*
 * Keeps the version of the game's files and the record of packages that were fetched by force. The
 * wanted packages stay packed in one string until forcedDownloads() parses it, while savePackage()
 * notes the fetched ones in forceList, which getPackageVersion() searches and mapXml() maps as a
 * list.
 */
#include "models/update_xml.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"
#include "models/lookup.h"

#include <climits>

void UpdateFileDescriptor::mapXml(XmlMapper& xml) {
    xml.attribute("n", name);
}

void ForceDownload::mapXml(XmlMapper& xml) {
    xml.attribute("assetp", assetPackage);
    xml.attribute("versionp", versionPackage);
    xml.attribute("device", device);
}

std::vector<ForceDownload> UpdateXML::forcedDownloads() const {
    std::vector<ForceDownload> forced;
    // Entries are parted by ";" and their fields by ",": "a,3,1;b,2" gives only {a, 3, 1}, as the
    // second entry has two fields.
    for (const std::string& entry : strings::split(forcePackagesRedownload.value_or(""), ';'))
        if (const auto items = strings::split(entry); items.size() == 3)
            forced.push_back({items[0], strings::toInt(items[1]), strings::toInt(items[2])});
    return forced;
}

int UpdateXML::getPackageVersion(std::string_view packageId) const {
    const ForceDownload* fetched = findBy(forceList, &ForceDownload::assetPackage, packageId);
    return fetched ? fetched->versionPackage : 0;
}

void UpdateXML::savePackage(const std::string& packageId, int packageVersion, int device) {
    bool listed = false;
    for (ForceDownload& fetched : forceList) {
        // Package and device together are the key, so the same package for another device gets its
        // own entry.
        if (fetched.assetPackage == packageId && fetched.device == device) {
            fetched.versionPackage = packageVersion;
            listed = true;
        }
    }
    if (!listed)
        forceList.push_back({packageId, packageVersion, device});
}

void UpdateXML::mapXml(XmlMapper& xml) {
    // A version that is no number would be stored as another, and reported to the service as ours.
    xml.requiredAttribute("v", version, INT_MIN, INT_MAX);
    xml.attribute("f", forcePackagesRedownload);
    xml.list("ufd", elements);
    xml.list("forceList", "forced", forceList);
}
