#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlMapper;

struct AssetDescriptor {
    std::string fileName; // Below the storage folder, written with "\" between folders.

    // The same with "/".
    std::string path() const;
    void mapXml(XmlMapper& xml);
};

struct DownloadPackage {
    std::string id; // A chapter's id or a book's package.
    double totalBytes = 0;
    std::vector<AssetDescriptor> assets;

    void mapXml(XmlMapper& xml);
};

// The files of every package that can be downloaded, for one kind of device.
struct DownloadDescriptor {
    static constexpr const char* XML_NAME = "DownloadDescriptor";

    double totalBytes = 0;
    std::vector<DownloadPackage> packages;

    const DownloadPackage* getPackage(std::string_view id) const;
    void mapXml(XmlMapper& xml);
};
