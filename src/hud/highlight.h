#pragma once

#include "core/component.h"
#include "events/hud.h"

class OsselComponent;

// A shine that draws the eye to a part of the HUD, a number of times or until it is called off.
class Highlight : public SpriteComponent {
public:
    static constexpr int ENDLESS = -1;

    // The armature is that of the level's skeleton "<armature>_skeleton".
    Highlight(std::string armature, Point position, double scale = 1);

    // From now on these two events play it and stop it.
    void answer(const events::Highlight& start, const events::Unhighlight& end);

    // Starts afresh. Any count but ENDLESS plays at least once.
    void play(std::optional<int> count = {});
    // By default the run under way is played out.
    void stop(std::optional<bool> letFinish = {});
    bool isPlaying() const;

private:
    void startRun();

    std::string m_armature;
    Handle<OsselComponent> m_run;
    int m_runsLeft = 0;
};
