#pragma once

#include "engine/assets/asset_catalog.h"
#include "engine/lifetime/signal.h"

// One load of a store, spread over frames. The first frame notes all names, which is the whole load where nobody
// looks. With a window, workers then decode the pages and each frame uploads a few, so that play never waits for one.
class AssetLoader : public Object {
public:
    // Is given the pages of each folder held back, for a later load of their own.
    using HeldBack = std::function<void(const platform::Path& folder, std::vector<Atlas> pages)>;

    AssetLoader(AssetCatalog& catalog, std::vector<platform::Path> folders, std::vector<platform::Path> heldBack,
                HeldBack onHeldBack);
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
    std::vector<platform::Path> m_heldBack;
    HeldBack m_onHeldBack;
    std::vector<Atlas> m_atlases;
    size_t m_uploaded = 0;
};
