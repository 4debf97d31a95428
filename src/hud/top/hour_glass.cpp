#include "hud/top/hour_glass.h"

#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "platform/clock.h"
#include "ui/text/styles.h"

#include <fmt/core.h>

namespace {

constexpr int TICK_FROM = 9;
constexpr int PULSE_FROM = 5;
constexpr int MILLISECONDS = 1000;

// Stops do not nest, so a resume from one holder would run the clock under another, the player's time running out
// behind the pause menu, the bonus game or a power-up. Each of these resumes the clock itself when it ends.
bool isHeld() {
    return appBroadcast(events::ChapterState::IS_PAUSED) || appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE) ||
           appBroadcast(events::InterfaceEvents::POWERUP_INGAME_ACTIVE);
}

} // namespace

HourGlass::HourGlass(int seconds)
    : m_allowedTime(seconds),
      m_text(add<TextField>(300, Styles::topHudTimer.size + 10, "", Styles::topHudTimer)->centeredAt(0, -2)) {
    show(seconds);
}

void HourGlass::awake() {
    BaseCounter::awake();

    using namespace events::HourGlass;
    addAppListener(START_GAME, &HourGlass::start);
    addAppListener(STOP_CLOCK, &HourGlass::stop);
    addAppListener(RESUME_CLOCK, &HourGlass::resume);
    addAppListener(ADD_TIME, [this](double seconds) { m_allowedTime += seconds; });
    addAppListener(BONUS_HIDE, [] {});
    addAppListener(BONUS_SHOW, [] {});
    addAppListener(events::Game::UPDATE, &HourGlass::update);
}

void HourGlass::start() {
    m_phase = Phase::RUNNING;
    m_startedAt = platform::millisecondsSinceStart();
    m_pausedSeconds = 0;
    if (isHeld())
        stop();
}

void HourGlass::stop() {
    if (m_phase != Phase::RUNNING)
        return;
    m_phase = Phase::STOPPED;
    m_stoppedAt = platform::millisecondsSinceStart();
}

void HourGlass::resume() {
    if (m_phase != Phase::STOPPED || isHeld())
        return;
    m_phase = Phase::RUNNING;
    // The rest of a second counts as played, so pausing never gains time.
    m_pausedSeconds += (platform::millisecondsSinceStart() - m_stoppedAt) / MILLISECONDS;
}

void HourGlass::update() {
    if (m_phase != Phase::RUNNING)
        return;
    const int64_t played = (platform::millisecondsSinceStart() - m_startedAt) / MILLISECONDS - m_pausedSeconds;
    const int left = std::max(0, static_cast<int>(m_allowedTime - static_cast<double>(played)));
    if (left == m_secondsLeft)
        return;

    show(left);
    if (left == 0) {
        m_phase = Phase::IDLE;
        m_allowedTime = 0;
        appBroadcast(events::ChapterState::ROUND_UP);
    } else if (left <= TICK_FROM) {
        tick();
        if (left <= PULSE_FROM)
            pulseScreen();
    }
}

void HourGlass::show(int seconds) {
    m_secondsLeft = seconds;
    m_text->setText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}
