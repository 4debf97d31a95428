#include "services/content/loading_manager.h"

#include "engine/assets/asset_manager.h"
#include "engine/assets/page_stack.h"
#include "engine/xml/xml_mapper.h"
#include "events/loading.h"
#include "platform/platform.h"
#include "services/content/asset_folders.h"
#include "services/content/content_updates.h"
#include "services/game.h"
#include "services/xml_manager.h"

#include <algorithm>

namespace {

using platform::inStorage;
using platform::Path;

constexpr std::string_view EXTERNAL_XMLS = "package_external_xmls";
// Seconds for which a full bar is seen.
constexpr double FULL_BAR_TIME = 0.25;

void enqueue(AssetManager& store, const asset_folders::Folders& folders, std::string_view heldBackIn = {}) {
    for (const Path& folder : folders)
        store.enqueue(folder, heldBackIn);
}

// One missing file means a new installation or a new version of the game, so all of them are replaced.
void installShippedXmls() {
    const platform::Files& files = platform::current().files();
    const std::vector<Path> shipped = files.list(platform::inApplication(EXTERNAL_XMLS));
    const auto isStored = [&](const Path& file) { return files.exists(inStorage(file.relative)); };
    const auto missing = std::ranges::find_if_not(shipped, isStored);
    if (missing == shipped.end())
        return;

    const auto install = [&](const Path& file, bool waitForDisk) {
        const std::optional<std::string> bytes = files.read(file);
        return bytes && files.write(inStorage(file.relative), *bytes, waitForDisk);
    };
    // The missing one comes last, once the others are on the disk: if the copying is cut short, even by a power cut,
    // the next start does it all again.
    for (auto file = shipped.rbegin(); file != shipped.rend(); ++file)
        if (*file != *missing && !install(*file, false))
            return;
    if (files.flush())
        install(*missing, true);
}

} // namespace

LoadingManager::LoadingManager(SpriteContainer* container)
    : Manager(container),
      m_updates(make<ContentUpdates>(readXml<DownloadDescriptor>(Game::xmlManager().getXml("download_descriptor")))) {}

void LoadingManager::firstLoading(Callback onComplete) {
    m_onComplete = std::move(onComplete);
    installShippedXmls();
    if (Game::isOnline())
        m_updates->checkForUpdate([this] { loadCommonAndMenu(); });
    else
        loadCommonAndMenu();
}

void LoadingManager::loadCommonAndMenu() {
    PageStack::gather(asset_folders::drawnTogether());
    enqueue(Game::assets(), asset_folders::common());
    enqueue(Game::assetsMenu(), asset_folders::menu());
    firstLoadingBegan.emit();
    Game::assets().loadQueue(this, [this](double ratio) { recordRatio(m_commonRatio, ratio); });
    Game::assetsMenu().loadQueue(this, [this](double ratio) { recordRatio(m_menuRatio, ratio); });
}

void LoadingManager::recordRatio(double& ofStore, double ratio) {
    ofStore = ratio;
    // A full bar waits for its completion, which a later report does not put off.
    if (m_firstBarFull)
        return;
    const double mean = (m_commonRatio + m_menuRatio) / 2;
    progressed.emit(mean);
    if (mean >= 1) {
        m_firstBarFull = true;
        delayCall(&LoadingManager::completeFirstLoading, FULL_BAR_TIME);
    }
}

void LoadingManager::completeFirstLoading() {
    std::exchange(m_onComplete, {})();
    loadingEnded.emit();
}

// What the screen before freed is gone by the next frame, well before the new screen's load starts.
void LoadingManager::returnFreedMemorySoon() {
    after(defaultJuggler(), 0, platform::returnFreedMemory);
}

void LoadingManager::reloadAssetsMenu() {
    Game::assetsMenu().purge();
    // The level's store is purged by now: the common stack keeps only what the common store named.
    PageStack::keepOnly(asset_folders::common());
    returnFreedMemorySoon();
    enqueue(Game::assetsMenu(), asset_folders::menu());
    menuReloadBegan.emit();
    delayCall(&LoadingManager::loadMenu, Constants::delayStartLoading());
}

void LoadingManager::loadMenu() {
    Game::assetsMenu().loadQueue(this, [this](double ratio) {
        progressed.emit(ratio);
        if (ratio >= 1)
            delayCall(&LoadingManager::completeMenuReload, FULL_BAR_TIME);
    });
}

void LoadingManager::completeMenuReload() {
    loadingEnded.emit();
    appBroadcast(events::LoadingBackState::COMPLETE);
}

void LoadingManager::setLoadingPath(AssetManager& store) {
    enqueue(store, asset_folders::splash());
}

void LoadingManager::setupBookStateAssets(std::string_view bookId) {
    enqueue(Game::assetsBook(), asset_folders::book(bookId));
    returnFreedMemorySoon();
}

void LoadingManager::setuploadChapterStateAssets(std::string_view bookId, std::string_view chapterId,
                                                 bool showStoryboard, bool isLastLevel) {
    enqueue(Game::assetsInGame(), asset_folders::level(bookId, chapterId, showStoryboard, isLastLevel));
    // The power-up's and the bonus game's pictures, a chapter's largest pages, wait for the moments that draw them, so
    // that they never share the memory with the loading of the level's own, nor with each other.
    for (const asset_folders::HeldBack& group : asset_folders::heldBack(bookId, chapterId, isLastLevel))
        enqueue(Game::assetsInGame(), group.folders, group.group);
    returnFreedMemorySoon();
}

bool LoadingManager::packageExists(std::string_view packageId) const {
    return m_updates->packageExists(packageId);
}

void LoadingManager::downloadPackage(const std::string& packageId, const Object& owner, Callback onDone) {
    m_updates->downloadPackage(packageId, owner, std::move(onDone));
}
