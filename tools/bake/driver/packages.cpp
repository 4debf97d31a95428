/*
 * Sorts baked files into application, download and server files, and writes the XML that lists the
 * downloads. downloadPackageOf decides from the path alone, and both installedPath and
 * downloadDescriptor rely on it, so the folder a file lands in agrees with its listing. An empty
 * package id means that the file is not a download.
 */
#include "bake/driver/packages.h"

#include "bake/device.h"
#include "bake/driver/files.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::string_view SHIPPED_BOOK = "package_book_wonderland";
constexpr std::string_view SHIPPED_CHAPTER = "ChapterWonderland1";

bool isForAnotherDevice(const std::string& path, Device device) {
    // A path with "/2x/" in it is for phones, so the tablet's descriptor leaves it out; a download
    // with neither texture folder is listed for both.
    return std::any_of(std::begin(DEVICES), std::end(DEVICES), [&](Device other) {
        return other != device && path.find(fmt::format("/{}/", facts(other).textureFolder)) != std::string::npos;
    });
}

std::string downloadDescriptor(const std::map<std::string, std::uintmax_t>& sizes, Device device) {
    struct Package {
        std::uintmax_t bytes = 0;
        std::string assets;
    };
    std::map<std::string, Package> packages;
    std::uintmax_t total = 0;
    for (const auto& [path, size] : sizes) {
        const std::string id = downloadPackageOf(path);
        if (id.empty() || isForAnotherDevice(path, device))
            continue;
        packages[id].assets +=
            fmt::format("    <AssetDescriptor fileName=\"{}\"/>\n", fmt::join(split(path, '/'), "\\"));
        packages[id].bytes += size;
        total += size;
    }

    std::string xml = fmt::format("<DownloadDescriptor totalBytes=\"{}\">\n", total);
    for (const auto& [id, package] : packages)
        xml += fmt::format("  <DownloadPackage id=\"{}\" totalBytes=\"{}\">\n{}  </DownloadPackage>\n", id,
                           package.bytes, package.assets);
    return xml + "</DownloadDescriptor>\n";
}

} // namespace

std::string downloadPackageOf(const std::string& path) {
    if (!path.starts_with("package_book_"))
        return {};
    std::vector<std::string> folders = split(path, '/');
    // The file's own name must not count as a chapter.
    folders.pop_back();
    // "package_book_oz/audio/ChapterOz1/tune.ogg" gives "ChapterOz1"; without a chapter folder in
    // the path it would give "package_book_oz".
    for (const std::string& folder : folders)
        if (folder.starts_with("Chapter"))
            return folder == SHIPPED_CHAPTER ? "" : folder;
    return folders.empty() || folders.front() == SHIPPED_BOOK ? "" : folders.front();
}

bool isServerPath(const std::string& path) {
    return path.starts_with("server/");
}

std::string installedPath(const std::string& path) {
    // Tested first, since a server path has no download package and would otherwise land in
    // "app/".
    if (isServerPath(path))
        return path;
    return (downloadPackageOf(path).empty() ? "app/" : "packages/") + path;
}

Outputs downloadDescriptors(const std::map<std::string, std::uintmax_t>& sizes) {
    Outputs outputs;
    for (Device device : DEVICES)
        outputs.push_back({fmt::format("embedded/{}/download_descriptor.xml", facts(device).name),
                           downloadDescriptor(sizes, device)});
    return outputs;
}

} // namespace bake
