#pragma once

#include "engine/assets/asset_catalog.h"
#include "engine/lifetime/signal.h"

#include <map>

// One load of a store, spread over frames. The first frame notes all names, which is the whole load where nobody
// looks. With a window, workers then decode the pages and each frame uploads a few, so that play never waits for one.
class AssetLoader : public Object {
public:
    // Folders whose pages wait for a load of their own, each with the name of its group.
    using HeldBackFolders = std::vector<std::pair<std::string, platform::Path>>;
    using HeldBackPages = std::map<std::string, std::vector<Atlas>, std::less<>>;

    // The pages of the folders held back go to `heldBackPages`, by group, for a later load of their own.
    AssetLoader(AssetCatalog& catalog, std::vector<platform::Path> folders, HeldBackFolders heldBack,
                HeldBackPages& heldBackPages);
    // Those pages, whose names are known.
    explicit AssetLoader(std::vector<Atlas> pages);

    // On every frame. By the report of 1 the loader has destroyed itself.
    Signal<double> progressed;

private:
    void step();
    void noteNames();
    void startDecoding();
    void uploadDecodedPages();
    void decodeAhead();

    AssetCatalog* m_catalog = nullptr;
    std::vector<platform::Path> m_folders;
    HeldBackFolders m_heldBack;
    HeldBackPages* m_heldBackPages = nullptr;
    std::vector<Atlas> m_atlases;
    size_t m_uploaded = 0;
    long m_texelsPerFrame;
};
