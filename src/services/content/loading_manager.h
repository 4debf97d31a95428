#pragma once

#include "core/component.h"

class AssetManager;
class ContentUpdates;

// Decides what is loaded into which asset store, and when. Needs Game's stores and embedded documents.
class LoadingManager : public Manager {
public:
    explicit LoadingManager(SpriteContainer* container);

    // For whatever shows the progress: one of the first two, then ratios up to 1, then the end.
    Signal<> firstLoadingBegan;
    Signal<> menuReloadBegan;
    Signal<double> progressed;
    Signal<> loadingEnded;

    // Installs the level files and, when online, their updates, then loads the common and the menu store.
    void firstLoading(Callback onComplete);
    // Empties the menu store and loads it again; events::LoadingBackState::COMPLETE follows.
    void reloadAssetsMenu();

    // These three only queue folders. The caller starts the load.
    static void setLoadingPath(AssetManager& store);
    void setupBookStateAssets(std::string_view bookId);
    // The same folders serve every level of a chapter, so no level is given.
    void setuploadChapterStateAssets(std::string_view bookId, std::string_view chapterId, bool showStoryboard,
                                     bool isLastLevel);

    // Whether every file of a chapter's or a book's package is in the storage folder.
    bool packageExists(std::string_view packageId) const;
    // See ContentUpdates.
    void downloadPackage(const std::string& packageId, const Object& owner, Callback onDone);

private:
    void loadCommonAndMenu();
    void recordRatio(double& ofStore, double ratio);
    void completeFirstLoading();
    void loadMenu();
    void completeMenuReload();
    void returnFreedMemorySoon();

    ContentUpdates* m_updates;
    Callback m_onComplete;
    double m_commonRatio = 0;
    double m_menuRatio = 0;
    bool m_firstBarFull = false;
};
