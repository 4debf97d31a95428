#include "hud/highlight.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "services/level.h"

Highlight::Highlight(std::string armature, Point position, double scale, bool holdsLastPose)
    : m_armature(std::move(armature)), m_holdsLastPose(holdsLastPose) {
    setPosition(position);
    setScale(scale);
}

void Highlight::answer(const events::Highlight& start, const events::Unhighlight& end) {
    addAppListener(start, &Highlight::play);
    addAppListener(end, &Highlight::stop);
}

void Highlight::play(std::optional<int> count) {
    m_runsLeft = count.value_or(1);
    startRun();
}

void Highlight::stop(std::optional<bool> letFinish) {
    m_runsLeft = 0;
    if (!letFinish.value_or(true) && !m_holdsLastPose)
        end();
}

bool Highlight::isPlaying() const {
    return m_playing;
}

void Highlight::end() {
    m_playing = false;
    if (!m_holdsLastPose)
        m_run.destroy();
}

void Highlight::startRun() {
    m_run.destroy();
    m_playing = true;
    const AssetManager& store = Level::assets();
    m_run = add<OsselComponent>(store.getSkeleton(m_armature + "_skeleton"), store, m_armature, "start");
    m_run->completed.connect(this, [this] {
        if (m_runsLeft == ENDLESS || (m_runsLeft > 0 && --m_runsLeft > 0))
            startRun();
        else
            end();
    });
}
