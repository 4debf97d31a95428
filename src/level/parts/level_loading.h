#pragma once

#include "core/component.h"

class ChapterProgressBar;

// Loads a level's assets behind the loading screen, and then waits for a tap, though not for ever.
class LevelLoading : public Actor<> {
public:
    struct Request {
        std::string bookId;
        std::string chapterId;
        int level = 0;
        bool storyboard = false;
        bool lastLevel = false;
    };

    LevelLoading(Sprite& level, const Request& request);

    Signal<> completed;

    // Leaves only its background, for a storyboard to play on.
    void hideElements();
    // The screen stays until the level beneath it is set up.
    void hideLoadProgress();

private:
    void load();
    void onProgress(double ratio);
    void complete();

    Handle<ChapterProgressBar> m_loadingProgress;
};
