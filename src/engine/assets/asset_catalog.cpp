/*
 * Fills the maps of textures, documents and sounds from folder listings. Each chosen file is
 * sorted by its extension, and atlases and short sounds are also handed back to the caller for
 * early decoding. A name met again replaces the earlier entry, so the order of the folders
 * matters.
 */
#include "engine/assets/asset_catalog.h"

#include "engine/assets/densities.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <algorithm>
#include <utility>

namespace {

// Effects are smaller than this and tunes larger. A decoded tune takes megabytes, and nobody hears it start late.
constexpr uint64_t SHORT_SOUND_BYTES = 100'000;

} // namespace

XmlDocument readXmlFile(const platform::Path& file) {
    const auto text = platform::current().files().read(file);
    // The relative path goes into the error, as addAtlas logs nothing but that text.
    if (!text)
        throw XmlError(file.relative + ": the file cannot be read");
    return {*text, file.relative};
}

AssetCatalog::Additions AssetCatalog::addFolders(const std::vector<platform::Path>& folders) {
    Additions additions;
    const bool lean = densities::leanFor(contentScale());
    for (const platform::Path& folder : folders) {
        const std::vector<platform::Path> files = densities::chosen(platform::current().files().listTree(folder), lean);
        for (const platform::Path& file : files) {
            const std::string extension = file.extension();
            if (extension == ".ogg") {
                addSound(file, additions);
            } else if (extension == ".xml" || extension == ".pex") {
                const platform::Path image = file.parent() / (file.baseName() + ".png");
                // A description is an atlas only if its image was chosen too: ui.xml beside ui.png
                // is one, while ui.xml alone becomes a document, as does every .pex.
                if (extension == ".xml" && std::find(files.begin(), files.end(), image) != files.end())
                    addAtlas(file, image, additions);
                else
                    documents[densities::assetName(file)] = {file, {}, {}, {}};
            }
        }
    }
    return additions;
}

void AssetCatalog::addAtlas(const platform::Path& description, const platform::Path& image, Additions& additions) {
    try {
        Atlas atlas = readAtlas(readXmlFile(description).root(), platform::current().files().locate(image));
        // Moves the textures into the catalog, so the atlas handed back no longer holds them.
        // Nothing is entered until reading has succeeded.
        for (auto& [name, texture] : std::exchange(atlas.textures, {}))
            textures.insert_or_assign(std::move(name), std::move(texture));
        additions.atlases.push_back(std::move(atlas));
    } catch (const XmlError& error) {
        // A broken description costs only its own atlas; the remaining files are still added.
        platform::logErrorOnce(error.what());
    }
}

void AssetCatalog::addSound(const platform::Path& file, Additions& additions) {
    const platform::Files& files = platform::current().files();
    const auto sound = std::make_shared<platform::Sound>(files.locate(file));
    sounds[file.baseName()] = sound;
    // The catalog and the additions share one sound object, so preloading it serves later lookups
    // by name.
    if (files.size(file) < SHORT_SOUND_BYTES)
        additions.shortSounds.push_back(sound);
}
