#pragma once

#include "engine/display/texture.h"
#include "engine/lifetime/object.h"
#include "engine/xml/xml_document.h"

#include <map>
#include <string_view>

namespace platform {
struct Path;
class Sound;
} // namespace platform
struct ParticleConfig;
struct SkeletonData;
class AssetCatalog;
class AssetLoader;
struct Atlas;

// A store of assets. Folders are queued and loaded; their pictures are then served by name, and their documents and
// sounds by the file's base name. Of two assets of one name the one loaded later stays.
//
// Asking for something that is missing or malformed is logged once, and gives something harmless. Where an asset may
// well be absent, ask has...() first.
class AssetManager : public Object {
public:
    using Progress = std::function<void(double ratio)>;

    AssetManager();
    ~AssetManager() override;

    // With its subfolders. A folder that does not exist adds nothing. The pictures of a folder held back in a group are
    // named by the load, but their pages wait for loadHeldBack(group). One of them drawn before that is decoded on the
    // spot, late, which is logged.
    void enqueue(const platform::Path& folder, std::string_view heldBackIn = {});
    // Loads what is queued over the next frames, never within this call. Progress is reported for as long as `owner`
    // lives, and ends with exactly one report of 1, also for an empty queue.
    void loadQueue(const Object* owner, Progress onProgress);
    // Loads what is queued before it returns: for tests and tools.
    void loadQueueNow();
    // Decodes and uploads over the next frames the pages that the loads so far have held back in the group.
    void loadHeldBack(std::string_view group);
    // Lets their texels go again. A picture of them that is drawn after all brings its page back at once, and is
    // logged.
    void releaseHeldBack(std::string_view group);
    // Forgets every asset and the queue, and ends a load without another report. What still shows or sounds lives on.
    void purge();

    // One that is missing has no size and draws nothing.
    Texture getTexture(std::string_view name) const;
    // All whose names begin with the prefix, in name order. Never empty: a missing run is one missing texture.
    Textures getTextures(std::string_view prefix) const;
    bool hasTexture(std::string_view name) const;
    void addTexture(std::string_view name, Texture texture);

    // Parsed when first asked for. Null if it is missing or malformed; otherwise good until the store is purged.
    const XmlDocument* getXml(std::string_view name) const;
    bool hasXml(std::string_view name) const;
    void addXml(std::string_view name, XmlDocument document);

    // Documents again, read once. A missing particle file emits nothing, and a missing skeleton is null.
    const ParticleConfig& getParticleConfig(std::string_view name) const;
    std::shared_ptr<const SkeletonData> getSkeleton(std::string_view name) const;

    // Null if it is missing.
    std::shared_ptr<platform::Sound> getSound(std::string_view name) const;

private:
    std::unique_ptr<AssetCatalog> m_catalog;
    std::vector<platform::Path> m_queue;
    std::vector<std::pair<std::string, platform::Path>> m_heldBackQueue;
    std::map<std::string, std::vector<Atlas>, std::less<>> m_heldBack;
    Handle<AssetLoader> m_loader;
    std::map<std::string, Handle<AssetLoader>, std::less<>> m_heldBackLoaders;
};
