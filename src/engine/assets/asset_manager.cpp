/*
 * Queued folders go to a loader that fills the catalog over several frames, or straight into the
 * catalog in loadQueueNow. Single assets are then fetched through findAsset, which logs a miss,
 * and documents also through readDocument, which parses on first use and keeps the result in the
 * catalog. Pages of held-back groups collect in m_heldBack, and each group gets a loader of its
 * own, so its texels can come and go while its names stay. The queue's loader points at the
 * catalog and at m_heldBack, so both must outlive it.
 */
#include "engine/assets/asset_manager.h"

#include "engine/assets/asset_loader.h"
#include "engine/skeleton/skeleton_data.h"
#include "platform/log.h"

#include <fmt/core.h>

namespace {

void reportMissing(std::string_view kind, std::string_view name) {
    platform::logErrorOnce(fmt::format("Missing {} \"{}\"", kind, name));
}

template <class T>
T* findAsset(AssetCatalog::ByName<T>& assets, std::string_view kind, std::string_view name) {
    const auto found = assets.find(name);
    if (found != assets.end())
        return &found->second;
    reportMissing(kind, name);
    return nullptr;
}

// The document, parsed and passed through `read`; null if it is missing or either step finds fault with it.
template <class Read>
AssetCatalog::Document* readDocument(AssetCatalog& catalog, std::string_view kind, std::string_view name, Read read) {
    AssetCatalog::Document* document = findAsset(catalog.documents, kind, name);
    if (!document)
        return nullptr;
    try {
        // When readXmlFile throws, xml stays unset, so the next request tries the file again; the
        // log still shows the error once.
        if (!document->xml)
            document->xml = readXmlFile(document->file);
        read(*document);
        return document;
    } catch (const XmlError& error) {
        platform::logErrorOnce(error.what());
        return nullptr;
    }
}

} // namespace

AssetManager::AssetManager() : m_catalog(std::make_unique<AssetCatalog>()) {}

// Defined here because the header only declares AssetCatalog, and unique_ptr needs the complete
// type to delete it.
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const platform::Path& folder, std::string_view heldBackIn) {
    if (heldBackIn.empty())
        m_queue.push_back(folder);
    else
        m_heldBackQueue.emplace_back(heldBackIn, folder);
}

void AssetManager::loadQueue(const Object* owner, Progress onProgress) {
    // The exchanges leave both queues empty, so a later call loads only what was queued since. The
    // loader fills m_heldBack as it goes.
    m_loader =
        make<AssetLoader>(*m_catalog, std::exchange(m_queue, {}), std::exchange(m_heldBackQueue, {}), m_heldBack);
    // Connecting after the loader is made misses no report, since it does nothing before a later
    // frame.
    m_loader->progressed.connect(owner, std::move(onProgress));
}

void AssetManager::loadQueueNow() {
    m_catalog->addFolders(std::exchange(m_queue, {}));
    // Held-back folders are treated like the rest here. Nothing enters m_heldBack, so a later
    // loadHeldBack finds no pages from them.
    for (const auto& [group, folder] : std::exchange(m_heldBackQueue, {}))
        m_catalog->addFolders({folder});
}

void AssetManager::loadHeldBack(std::string_view group) {
    Handle<AssetLoader>& loader = m_heldBackLoaders[std::string(group)];
    // Ends an earlier load of the same group first, so that two loaders do not pour into the same
    // pages.
    loader.destroy();
    const auto pages = m_heldBack.find(group);
    if (pages == m_heldBack.end() || pages->second.empty())
        return;
    // Cleared before the load starts, so a picture drawn halfway through waits for its page
    // without being logged as unasked for.
    for (const Atlas& atlas : pages->second)
        atlas.page->waitToBeAskedFor(false);
    loader = make<AssetLoader>(pages->second);
}

void AssetManager::releaseHeldBack(std::string_view group) {
    // The loader goes before the pages are released; one still running would pour texels back into
    // them.
    if (const auto loader = m_heldBackLoaders.find(group); loader != m_heldBackLoaders.end())
        loader->second.destroy();
    if (const auto pages = m_heldBack.find(group); pages != m_heldBack.end())
        for (const Atlas& atlas : pages->second) {
            atlas.page->release();
            atlas.page->waitToBeAskedFor(true);
        }
}

void AssetManager::purge() {
    // A running loader still points at the catalog and m_heldBack, so it has to end before either
    // is emptied.
    destroyOwned();
    m_queue.clear();
    m_heldBackQueue.clear();
    m_heldBack.clear();
    m_heldBackLoaders.clear();
    *m_catalog = {};
}

Texture AssetManager::getTexture(std::string_view name) const {
    const Texture* texture = findAsset(m_catalog->textures, "texture", name);
    return texture ? *texture : Texture();
}

Textures AssetManager::getTextures(std::string_view prefix) const {
    const auto& all = m_catalog->textures;
    Textures run;
    // Names sharing a prefix lie side by side in the ordered map, so the walk stops at the first
    // that differs. The order is that of text: "run10" comes before "run2", so frame numbers need
    // leading zeros to play in sequence.
    for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix); ++entry)
        run.push_back(entry->second);
    if (run.empty()) {
        reportMissing("frames", prefix);
        run.emplace_back();
    }
    return run;
}

bool AssetManager::hasTexture(std::string_view name) const {
    return m_catalog->textures.contains(name);
}

void AssetManager::addTexture(std::string_view name, Texture texture) {
    m_catalog->textures[std::string(name)] = std::move(texture);
}

const XmlDocument* AssetManager::getXml(std::string_view name) const {
    // The method is const, yet the parsed document is kept: m_catalog is a pointer, and its target
    // stays changeable.
    const auto* document = readDocument(*m_catalog, "document", name, [](AssetCatalog::Document&) {});
    return document ? &*document->xml : nullptr;
}

bool AssetManager::hasXml(std::string_view name) const {
    return m_catalog->documents.contains(name);
}

void AssetManager::addXml(std::string_view name, XmlDocument document) {
    // Replaces the whole entry, so a particle config or skeleton read from an earlier document of
    // this name goes too. With xml already set, readDocument does not turn to a file.
    m_catalog->documents[std::string(name)] = {{}, std::move(document), {}, {}};
}

const ParticleConfig& AssetManager::getParticleConfig(std::string_view name) const {
    // Static because a reference to it is returned.
    static const ParticleConfig NO_PARTICLES;
    const auto* document = readDocument(*m_catalog, "particle file", name, [](AssetCatalog::Document& found) {
        if (!found.particles)
            found.particles = readParticleConfig(found.xml->root());
    });
    return document ? *document->particles : NO_PARTICLES;
}

std::shared_ptr<const SkeletonData> AssetManager::getSkeleton(std::string_view name) const {
    const auto* document = readDocument(*m_catalog, "skeleton", name, [](AssetCatalog::Document& found) {
        if (!found.skeleton)
            found.skeleton = std::make_shared<SkeletonData>(readSkeleton(found.xml->root()));
    });
    return document ? document->skeleton : nullptr;
}

platform::SoundHandle AssetManager::getSound(std::string_view name) const {
    const platform::SoundHandle* sound = findAsset(m_catalog->sounds, "sound", name);
    return sound ? *sound : nullptr;
}
