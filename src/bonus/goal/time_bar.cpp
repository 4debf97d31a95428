/*
 * Counts the bonus game's time down and shows it through its view. After playIntro has filled the
 * bar, the TIMEBAR events start, stop and resume the count, and update runs on each game update in
 * between. Time is worked out from clock readings less the pauses, not summed over frames, so a
 * slow frame loses nothing.
 */
#include "bonus/goal/time_bar.h"

#include "bonus/bonus_rules.h"
#include "bonus/goal/time_bar_view.h"
#include "events/bonus.h"
#include "events/game.h"
#include "events/time_bar.h"
#include "platform/clock.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

constexpr double BAR_Y = 70;
constexpr double FILL_TIME = 0.5;
// The warning comes in the first update with less than this left, so a game shorter than that
// warns right away.
constexpr int WARNING_MILLISECONDS = 5000;

} // namespace

// m_duration is declared before m_view and so is set first, which the view's argument relies on.
TimeBar::TimeBar() : m_duration(bonus_rules::seconds()), m_view(add<BonusTimeBarContainer>(m_duration)) {}

double TimeBar::ratio() const {
    return m_view->ratio();
}

void TimeBar::setRatio(double ratio) {
    m_view->setRatio(ratio);
}

void TimeBar::awake() {
    SpriteComponent::awake();
    setPosition(Constants::CenterX(), BAR_Y);
    addAppListener(events::TimeBar::TIMEBAR_START, &TimeBar::start);
    addAppListener(events::TimeBar::TIMEBAR_STOP, &TimeBar::stop);
    addAppListener(events::TimeBar::TIMEBAR_RESUME, &TimeBar::resume);
}

void TimeBar::playIntro() {
    tween(Level::juggler(), m_view, FILL_TIME)
        .onProgress([this](double ratio) { m_view->setRatio(ratio); })
        .onComplete([this] {
            m_view->setTime(m_duration);
            m_view->playFlash();
        });
}

void TimeBar::start() {
    if (stopped)
        return;
    m_startTime = platform::millisecondsSinceStart();
    m_stopTime.reset();
    addAppListener(events::Game::UPDATE, &TimeBar::update);
}

void TimeBar::stop() {
    // Ignored before the start and while already stopped, so a second stop does not move the
    // moment from which the pause is measured.
    if (!m_startTime || m_stopTime)
        return;
    m_stopTime = platform::millisecondsSinceStart();
    removeAppListener(events::Game::UPDATE);
}

void TimeBar::resume() {
    if (!m_stopTime || stopped)
        return;
    // Taking the stop time also clears it, so a repeated resume adds nothing. A stop at 12000 and
    // a resume at 15000 add 3000.
    m_pausedTotal += platform::millisecondsSinceStart() - *std::exchange(m_stopTime, std::nullopt);
    addAppListener(events::Game::UPDATE, &TimeBar::update);
}

void TimeBar::update() {
    if (m_timeUp || stopped)
        return;
    // Started at 1000 and paused for 3000, a clock of 13500 gives 9500 elapsed. Of 30 seconds, the
    // number shows 21 and 20500 milliseconds are left.
    const int64_t elapsed = platform::millisecondsSinceStart() - *m_startTime - m_pausedTotal;
    const int64_t left = m_duration * 1000 - elapsed;
    m_view->setTime(m_duration - static_cast<int>(elapsed / 1000));
    // The bar never grows here. If setRatio has shortened it, it waits until the clock catches up,
    // and at 0 the time is up in this same update.
    m_view->setRatio(std::min(m_view->ratio(), static_cast<double>(left) / (m_duration * 1000)));

    if (m_view->ratio() <= 0) {
        m_timeUp = true;
        removeAppListener(events::Game::UPDATE);
        appBroadcast(events::TimeBar::TIME_UP);
    }
    // A frame that comes late may bring the warning and the end together, and then the end goes first.
    if (left < WARNING_MILLISECONDS && !std::exchange(m_warned, true))
        appBroadcast(events::Bonus::PLAY_TIME_WARNING);
}
