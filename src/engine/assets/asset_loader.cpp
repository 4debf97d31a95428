#include "engine/assets/asset_loader.h"

#include "engine/runtime.h"
#include "platform/platform.h"

#include <algorithm>
#include <iterator>

namespace {

// The pages that are decoded at once. Each holds no more than a few bands while it waits for its turn, and a larger
// page is decoded alone.
constexpr long TEXELS_DECODED_AHEAD = 4096 * 2048;
// A frame uploads no more than this, so that the loading screen keeps moving.
constexpr long TEXELS_PER_FRAME = 2048 * 1024;
// Pages held back come in during play, which must not stutter: about one band of rows a frame, so that a frame seldom
// waits for the workers. They have a second or more before anybody draws from them.
constexpr long TEXELS_PER_FRAME_IN_PLAY = 256 * 1024;

long texelsOf(const Atlas& atlas) {
    return long{atlas.page->width()} * atlas.page->height();
}

} // namespace

AssetLoader::AssetLoader(AssetCatalog& catalog, std::vector<platform::Path> folders, HeldBackFolders heldBack,
                         HeldBackPages& heldBackPages)
    : m_catalog(&catalog), m_folders(std::move(folders)), m_heldBack(std::move(heldBack)),
      m_heldBackPages(&heldBackPages), m_texelsPerFrame(TEXELS_PER_FRAME) {
    runtime().frame.connect(this, [this] { step(); });
}

AssetLoader::AssetLoader(std::vector<Atlas> pages)
    : m_atlases(std::move(pages)), m_texelsPerFrame(TEXELS_PER_FRAME_IN_PLAY) {
    startDecoding();
    runtime().frame.connect(this, [this] { step(); });
}

void AssetLoader::step() {
    if (m_catalog)
        noteNames();
    else
        uploadDecodedPages();

    if (m_uploaded == m_atlases.size())
        destroy();
    // Noting the names counts as one page.
    progressed.emit(static_cast<double>(m_uploaded + 1) / static_cast<double>(m_atlases.size() + 1));
}

void AssetLoader::noteNames() {
    AssetCatalog& catalog = *std::exchange(m_catalog, nullptr);
    AssetCatalog::Additions additions = catalog.addFolders(std::exchange(m_folders, {}));
    std::vector<std::pair<std::string, AssetCatalog::Additions>> later;
    for (auto& [group, folder] : std::exchange(m_heldBack, {}))
        later.emplace_back(std::move(group), catalog.addFolders({folder}));
    if (!platform::current().window().visible())
        return;
    m_atlases = std::move(additions.atlases);
    for (auto& [group, added] : later) {
        for (const Atlas& atlas : added.atlases)
            atlas.page->waitToBeAskedFor(true);
        std::ranges::move(added.atlases, std::back_inserter((*m_heldBackPages)[group]));
        std::ranges::move(added.shortSounds, std::back_inserter(additions.shortSounds));
    }
    startDecoding();
    for (const platform::SoundHandle& sound : additions.shortSounds)
        platform::current().mixer().preload(sound);
}

void AssetLoader::startDecoding() {
    if (m_atlases.empty())
        return;
    // The largest first: that puts the layers of the common stack, which start together, ahead of the rest.
    std::ranges::stable_sort(m_atlases, std::greater{}, texelsOf);
    // Pages that share a texture start together: drawing from one would decode the others on the spot.
    for (const Atlas& atlas : m_atlases)
        if (atlas.page == m_atlases.front().page)
            atlas.file->startDecoding();
    decodeAhead();
}

void AssetLoader::uploadDecodedPages() {
    // Simulated time must not run away from the workers.
    const bool wait = platform::current().simulated();
    long texels = m_texelsPerFrame;
    while (m_uploaded < m_atlases.size() && texels > 0 &&
           m_atlases[m_uploaded].page->pour(platform::current().window().renderer(), texels, wait)) {
        ++m_uploaded;
        decodeAhead();
    }
}

void AssetLoader::decodeAhead() {
    long texels = 0;
    for (size_t i = m_uploaded; i < m_atlases.size(); ++i) {
        texels += texelsOf(m_atlases[i]);
        if (i > m_uploaded && texels > TEXELS_DECODED_AHEAD)
            return;
        m_atlases[i].file->startDecoding();
    }
}
