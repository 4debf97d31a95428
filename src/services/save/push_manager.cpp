/*
 * Schedules a local notification when the app is deactivated while the player has no lives. The
 * due time is also put in the current player's record, where LifeTimeManager finds it and fills
 * the lives if it has passed.
 */
#include "services/save/push_manager.h"

#include "events/game.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/save/life_time_manager.h"
#include "services/save/save_manager.h"

PushManager::PushManager(SpriteContainer* container) : Manager(container) {
    if (Game::isIOS() && !Game::isAndroid())
        addAppListener(events::Game::DEACTIVATE, &PushManager::scheduleReminder);
}

void PushManager::scheduleReminder() {
    SaveManager* saves = Game::services().saveManager;
    if (!saves || !saves->saveProgress() || saves->life() > 0)
        return;

    // With the five lives promised, 5 * 1800 = 9000 seconds. Counted from leaving, without
    // deducting the part of a period already waited.
    constexpr int FULL_REFILL = LifeTimeManager::REFRESH_LIFE_TIME * LifeTimeManager::MAX_LIFES;
    const int64_t due = platform::current().clock().unixSeconds() + FULL_REFILL;
    if (SavePlayer* player = Game::services().currentPlayer)
        player->pushNotificationTimestamp = static_cast<int>(due);

    const LanguageManager& language = LanguageManager::instance();
    platform::current().notifications().schedule(
        {language.getPhrase("localNotificationTitle"), language.getPhrase("localNotification"), due});
}
