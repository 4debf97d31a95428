#include "hud/highlight.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "services/level.h"

Highlight::Highlight(std::string armature, Point position, double scale) : m_armature(std::move(armature)) {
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
    if (!letFinish.value_or(true))
        m_run.destroy();
}

bool Highlight::isPlaying() const {
    return m_run != nullptr;
}

void Highlight::startRun() {
    m_run.destroy();
    const AssetManager& store = Level::assets();
    m_run = add<OsselComponent>(store.getSkeleton(m_armature + "_skeleton"), store, m_armature, "start");
    m_run->completed.connect(this, [this] {
        if (m_runsLeft == ENDLESS || (m_runsLeft > 0 && --m_runsLeft > 0))
            startRun();
        else
            m_run.destroy();
    });
}
