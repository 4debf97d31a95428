#pragma once

#include "core/component.h"
#include "events/hud.h"

class OsselComponent;

// A shine that draws the eye to a part of the HUD, a number of times or until it is called off.
class Highlight : public SpriteComponent {
public:
    static constexpr int ENDLESS = -1;

    // The armature is that of the level's skeleton "<armature>_skeleton". One that holds its last pose lets every run
    // play out, even when stopped at once, and then stays as it ended.
    Highlight(std::string armature, Point position, double scale = 1, bool holdsLastPose = false);

    // From now on these two events play it and stop it.
    void answer(const events::Highlight& start, const events::Unhighlight& end);

    // Starts afresh: n runs for a count n above 0, ENDLESS until stopped, once for any other count.
    void play(std::optional<int> count = {});
    // By default the run under way is played out.
    void stop(std::optional<bool> letFinish = {});

    // When it ends because its count has run down, not because it was stopped or asked for a single run.
    Signal<> ranOut;

private:
    void startRun();
    void onRunEnd();
    void end();

    std::string m_armature;
    bool m_holdsLastPose;
    // Made with the first run, and played again for every later one.
    Handle<OsselComponent> m_run;
    bool m_running = false;
    int m_count = 0;
    bool m_endAfterRun = true;
};
