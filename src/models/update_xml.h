#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class XmlMapper;

struct UpdateFileDescriptor {
    std::optional<std::string> name; // With its extension.

    void mapXml(XmlMapper& xml);
};

// One version of a package, for one kind of device.
struct ForceDownload {
    std::string assetPackage;
    int versionPackage = 0;
    int device = 0;

    void mapXml(XmlMapper& xml);
};

// The version of the level and pricing files: both the stored record and the update service's answer.
struct UpdateXML {
    static constexpr const char* XML_NAME = "upx";

    int version = 0;
    std::optional<std::string> forcePackagesRedownload;
    std::vector<UpdateFileDescriptor> elements; // The files of this version.
    std::vector<ForceDownload> forceList;       // The forced versions that this device has fetched.

    // The packages that must be downloaded again, without the entries that are malformed.
    std::vector<ForceDownload> forcedDownloads() const;
    // The forced version fetched, on whatever device; 0 for none.
    int getPackageVersion(std::string_view packageId) const;
    void savePackage(const std::string& packageId, int packageVersion, int device);

    void mapXml(XmlMapper& xml);
};
