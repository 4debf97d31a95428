#include "playtest/gallery/gallery.h"

#include "platform/log.h"
#include "playtest/gallery/scene.h"
#include "playtest/summaries.h"
#include "services/language_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/phrase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/core.h>
#include <ostream>

namespace playtest {
namespace {

// Seconds between the two looks at a screen's texts.
constexpr double LOOK_AGAIN = 0.3;

// What the check names on a picture and a player does not find wrong there, or what that screen's own figures put
// there: each with why, so that nothing else on those pictures passes.
struct KeptFault {
    std::string_view picture;
    std::string_view fault;
};
constexpr KeptFault KEPT[] = {
    // The first lesson's bubble stands where its steps put it, at the board's top, and reaches over the move counter.
    {"tutorial-11-1.png", " is partly hidden"},
    // The celebration's light is a disc in a square picture, whose faint corner reaches the next book's hint.
    {"complete-celebration.png", " is partly hidden"},
    // The share ribbons' ends hang beside the title beneath them: their box, not their drawing, reaches its ends.
    {"social-share-level.png", " is partly hidden"},
    {"social-share-score.png", " is partly hidden"},
};

bool isKept(const std::string& file, const std::string& fault) {
    const std::string_view picture = std::string_view(file).substr(file.rfind('/') + 1);
    return std::ranges::any_of(
        KEPT, [&](const KeptFault& kept) { return picture == kept.picture && fault.ends_with(kept.fault); });
}

} // namespace

void Studio::snap(std::string_view caption, double delay) {
    wait(delay);
    const std::string file = fmt::format("{}-{}.png", m_fileStem, caption);
    if (!m_checksTexts) {
        shot(file);
        m_output << file << std::endl;
        return;
    }
    if (!m_textCheck)
        m_textCheck = std::make_unique<TextCheck>(LanguageManager::instance().activeLanguage());
    // A figure or a score in flight passes over a text for a moment; a fault is what is still there a little later.
    std::vector<std::string> passing = m_textCheck->faults();
    wait(LOOK_AGAIN);
    for (const std::string& fault : m_textCheck->faults()) {
        const auto seenBefore = std::ranges::find(passing, fault);
        if (seenBefore == passing.end() || isKept(file, fault))
            continue;
        passing.erase(seenBefore);
        m_output << file << ": " << fault << std::endl;
        ++m_faults;
    }
}

void Studio::film(double interval) {
    const long framesApart = std::max(1L, std::lround(interval / FRAME_TIME));
    frameRunner = [this, framesApart, frame = 0L]() mutable {
        runtime().step();
        if (++frame % framesApart == 0)
            snap(fmt::format("film-{:04}", frame / framesApart));
    };
}

void Studio::startAsGuest() {
    start();
    loginAsGuest();
    TutorialManager::instance().completeAll();
}

void Studio::tapPhrase(std::string_view key) {
    tapText(phrase(key));
}

void Studio::winLevel() {
    playtest::winLevel(*this);
}

bool takeGallery(const platform::Options& options, const GallerySettings& settings, std::ostream& output) {
    std::vector<Scene> scenes = screenScenes();
    for (std::vector<Scene> more : {chapterScenes(), toolkitScenes(), socialScenes()})
        std::move(more.begin(), more.end(), std::back_inserter(scenes));
    std::erase_if(scenes, [&](const Scene& scene) { return !scene.name.starts_with(settings.prefix); });
    if (scenes.empty())
        throw Failure("no scene's name begins with " + settings.prefix);
    std::filesystem::create_directories(settings.folder);

    bool passed = true;
    for (const Scene& scene : scenes) {
        // Every scene starts from a save of its own, as it does in a temporary folder: one scene's lessons and
        // storyboards, once seen, would not show in the next.
        platform::Options sceneOptions = options;
        if (!options.storageFolder.empty()) {
            sceneOptions.storageFolder = options.storageFolder + "/" + scene.name;
            std::filesystem::remove_all(sceneOptions.storageFolder);
            std::filesystem::create_directories(sceneOptions.storageFolder);
        }
        {
            Studio studio(sceneOptions, settings.folder + "/" + scene.name, output);
            if (settings.filmInterval > 0)
                studio.film(settings.filmInterval);
            try {
                if (settings.checkTexts)
                    studio.checkTexts();
                scene.play(studio);
            } catch (const std::exception& failure) {
                platform::logError(failure.what());
            }
            passed = passed && studio.faults() == 0;
        }
        if (!platform::loggedErrors().empty()) {
            platform::logError("the scene " + scene.name + " failed");
            passed = false;
        }
    }
    return passed;
}

} // namespace playtest
