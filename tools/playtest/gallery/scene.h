#pragma once

#include "playtest/gallery/text_check.h"
#include "playtest/session.h"

#include <memory>

namespace playtest {

// A fresh game, not yet started, and a camera.
class Studio : public Session {
public:
    Studio(const platform::Options& options, std::string fileStem, std::ostream& output)
        : Session(options), m_fileStem(std::move(fileStem)), m_output(output) {}

    // Waits, and then writes SCENE-CAPTION.png, or the faults of the texts that it would show.
    void snap(std::string_view caption, double delay = 0);
    // From now on each snap checks the texts in place of taking the picture.
    void checkTexts() { m_checksTexts = true; }
    int faults() const { return m_faults; }
    // From now on, also writes SCENE-film-0001.png and so on.
    void film(double interval);

    // With all tutorials counted as seen.
    void startAsGuest();
    void tapPhrase(std::string_view key);
    void winLevel();

private:
    std::string m_fileStem;
    std::ostream& m_output;
    bool m_checksTexts = false;
    // Made at the first snap, in the language that the game then speaks.
    std::unique_ptr<TextCheck> m_textCheck;
    int m_faults = 0;
};

struct Scene {
    std::string name;
    std::function<void(Studio&)> play;
};

// What all books share.
std::vector<Scene> screenScenes();
std::vector<Scene> chapterScenes();
// Every text style and widget on sheets of their own.
std::vector<Scene> toolkitScenes();
// Against a stand-in server of their own.
std::vector<Scene> socialScenes();

} // namespace playtest
