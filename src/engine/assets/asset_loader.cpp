#include "engine/assets/asset_loader.h"

#include "engine/runtime.h"
#include "platform/platform.h"

namespace {

// Also bounds the memory that decoded pages take while they wait for their turn.
constexpr size_t PAGES_DECODED_AHEAD = 6;
// A frame stops uploading once it has passed this, so that the loading screen keeps moving.
constexpr long TEXELS_PER_FRAME = 2048 * 1024;

} // namespace

AssetLoader::AssetLoader(AssetCatalog& catalog, std::vector<platform::Path> folders)
    : m_catalog(catalog), m_folders(std::move(folders)) {
    runtime().frame.connect(this, [this] { step(); });
}

void AssetLoader::step() {
    if (!m_folders.empty())
        noteNames();
    else
        uploadDecodedPages();

    if (m_uploaded == m_atlases.size())
        destroy();
    // Noting the names counts as one page.
    progressed.emit(static_cast<double>(m_uploaded + 1) / static_cast<double>(m_atlases.size() + 1));
}

void AssetLoader::noteNames() {
    AssetCatalog::Additions additions = m_catalog.addFolders(std::exchange(m_folders, {}));
    if (!platform::current().window().visible())
        return;
    m_atlases = std::move(additions.atlases);
    decodeAhead();
    for (const platform::SoundHandle& sound : additions.shortSounds)
        platform::current().mixer().preload(sound);
}

void AssetLoader::uploadDecodedPages() {
    long texels = 0;
    while (m_uploaded < m_atlases.size() && texels < TEXELS_PER_FRAME && !m_atlases[m_uploaded].file->busy()) {
        TexturePage& page = *m_atlases[m_uploaded].page;
        page.prepare(platform::current().window().renderer());
        texels += long{page.width()} * page.height();
        ++m_uploaded;
        decodeAhead();
    }
}

void AssetLoader::decodeAhead() {
    for (size_t i = m_uploaded; i < m_atlases.size() && i < m_uploaded + PAGES_DECODED_AHEAD; ++i)
        m_atlases[i].file->startDecoding();
}
