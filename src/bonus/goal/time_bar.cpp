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
constexpr int WARNING_MILLISECONDS = 5000;

} // namespace

TimeBar::TimeBar() : m_duration(bonus_rules::seconds()), m_view(add<BonusTimeBarContainer>(m_duration)) {}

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
    m_startTime = platform::millisecondsSinceStart();
    addAppListener(events::Game::UPDATE, &TimeBar::update);
}

void TimeBar::stop() {
    if (m_startTime && !m_stopTime)
        m_stopTime = platform::millisecondsSinceStart();
}

void TimeBar::resume() {
    if (const std::optional<int64_t> stopTime = std::exchange(m_stopTime, std::nullopt))
        *m_startTime += platform::millisecondsSinceStart() - *stopTime;
}

void TimeBar::update() {
    if (stopped || m_stopTime)
        return;
    const int64_t elapsed = platform::millisecondsSinceStart() - *m_startTime;
    const int64_t left = m_duration * 1000 - elapsed;
    m_view->setTime(m_duration - static_cast<int>(elapsed / 1000));
    m_view->setRatio(static_cast<double>(left) / (m_duration * 1000));

    if (left <= 0) {
        stopped = true;
        appBroadcast(events::TimeBar::TIME_UP);
    } else if (left < WARNING_MILLISECONDS && !std::exchange(m_warned, true)) {
        appBroadcast(events::Bonus::PLAY_TIME_WARNING);
    }
}
