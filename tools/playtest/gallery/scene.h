#pragma once

#include "playtest/session.h"

namespace playtest {

// A fresh game, not yet started, and a camera.
class Studio : public Session {
public:
    Studio(const platform::Options& options, std::string fileStem, std::ostream& output)
        : Session(options), m_fileStem(std::move(fileStem)), m_output(output) {}

    // Waits, and then writes SCENE-CAPTION.png.
    void snap(std::string_view caption, double delay = 0);
    // From now on, also writes SCENE-film-0001.png and so on.
    void film(double interval);

    // With all tutorials counted as seen.
    void startAsGuest();
    void tapPhrase(std::string_view key);
    void winLevel();

private:
    std::string m_fileStem;
    std::ostream& m_output;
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
