/*
 * Plays a skeleton's "start" animation in runs and decides, as each one finishes, whether another
 * follows. Play sets the count, startRun launches a run, and the skeleton's completed signal leads
 * to onRunEnd, which repeats or ends.
 */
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
    m_count = count.value_or(0);
    m_endAfterRun = m_count == 0;
    startRun();
}

void Highlight::stop(std::optional<bool> letFinish) {
    if (!m_running)
        return;
    m_endAfterRun = true;
    if (!letFinish.value_or(true) && !m_holdsLastPose)
        end();
}

void Highlight::end() {
    m_running = false;
    if (!m_holdsLastPose)
        m_run->play("");
}

void Highlight::startRun() {
    if (!m_run) {
        const AssetManager& store = Level::assets();
        m_run = add<OsselComponent>(store.getSkeleton(m_armature + "_skeleton"), store, m_armature);
        m_run->completed.connect(this, [this] { onRunEnd(); });
    }
    m_running = true;
    m_run->play("start");
}

// A count of 2 gives two runs: the first end lowers it to 1 and starts again, the second lowers it
// to 0, ends and emits ranOut. ENDLESS is tested before the decrement, so it stays at -1.
void Highlight::onRunEnd() {
    if (m_endAfterRun) {
        end();
    } else if (m_count == ENDLESS) {
        startRun();
    } else if (--m_count > 0) {
        startRun();
    } else {
        end();
        ranOut.emit();
    }
}
