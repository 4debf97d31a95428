#include "services/save/life_time_manager.h"

#include "engine/interval_timer.h"
#include "events/display_life.h"
#include "events/life_time_manager.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "services/game.h"
#include "services/save/save_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double TICK_SECONDS = 1;

double nowMilliseconds() {
    return static_cast<double>(platform::current().clock().unixMilliseconds());
}

} // namespace

LifeTimeManager::LifeTimeManager(SpriteContainer* container) : Manager(container) {
    addAppListener(events::LifeTimeManager::RESET_CLOCK, &LifeTimeManager::resetClock);
    addAppListener(events::LifeTimeManager::TIME_LEFT, [this] { return m_timeDifference; });
    m_setIntervalId = make<IntervalTimer>(TICK_SECONDS, [this] { tick(); });
    tick();
}

void LifeTimeManager::tick() {
    SaveProgress* progress = Game::saveManager().saveProgress();
    if (!progress)
        return;
    if (std::exchange(m_initialCheck, false) && progress->wasPlaying)
        chargeInterruptedLevel(*progress);
    settleReminder();
    m_timeDifference = progress->life == MAX_LIFES ? FULL : refill(*progress);
    appBroadcast(events::DisplayLife::UPDATE_TIME, m_timeDifference);
}

void LifeTimeManager::resetClock() {
    if (SaveProgress* progress = Game::saveManager().saveProgress())
        progress->lastTimeUpdate = nowMilliseconds();
}

void LifeTimeManager::chargeInterruptedLevel(SaveProgress& progress) {
    // The mark goes first: taking the life may save, and a save with both would be charged again.
    progress.wasPlaying = false;
    Game::saveManager().setLife(progress.life - 1);
    Game::saveManager().pushData();
}

// The reminder promises five lives, so they are there for a player who comes back after it.
void LifeTimeManager::settleReminder() {
    SavePlayer* player = Game::services().currentPlayer;
    if (!player || Constants::device() == Constants::WEB)
        return;
    const int due = std::exchange(player->pushNotificationTimestamp, 0);
    if (due != 0 && platform::current().clock().unixSeconds() > due)
        Game::saveManager().setLife(MAX_LIFES);
}

// Adds the lives that are due, and says how long the next one takes. The tick that adds lives tells the new period (or
// full), not the spent one's 0 or less, which the life display would show as a negative time.
int LifeTimeManager::refill(SaveProgress& progress) {
    // A start still to come, stored by a clock that has since been set back, or by a hand, would hold the lives back
    // for as long: the period is counted from now instead.
    if (progress.lastTimeUpdate == 0 || progress.lastTimeUpdate > nowMilliseconds())
        resetClock();
    const double left = std::trunc((progress.lastTimeUpdate + REFRESH_LIFE_TIME * 1000 - nowMilliseconds()) / 1000);
    if (left > 0)
        return static_cast<int>(std::min<double>(left, INT_MAX));

    const double due = std::floor(-left / REFRESH_LIFE_TIME) + 1;
    // Restarted first: adding lives may save, and a save with the old period would pay them out again.
    resetClock();
    Game::saveManager().setLife(static_cast<int>(std::clamp<double>(progress.life + due, 0, MAX_LIFES)));
    return progress.life == MAX_LIFES ? FULL : REFRESH_LIFE_TIME;
}
