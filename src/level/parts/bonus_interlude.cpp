#include "level/parts/bonus_interlude.h"

#include "events/bonus.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/gem_manager.h"
#include "events/hud.h"
#include "events/objective_bar.h"
#include "events/toto.h"
#include "hud/hud.h"

BonusInterlude::BonusInterlude(Hud& hud) : m_hud(hud) {
    addAppListener(events::ChapterState::GET_SCRUMBLE_ACTIVE, &BonusInterlude::active);
    addAppListener(events::ChapterState::DEACTIVATE_SCRUMBLE, &BonusInterlude::end);
}

void BonusInterlude::begin() {
    appBroadcast(events::HourGlass::STOP_CLOCK);
    appBroadcast(events::MoveCounter::SET_ACTIVE, false);
    appBroadcast(events::Hud::HIDE_HUD);
    appBroadcast(events::ObjectiveBar::BONUS_HIDE);
    appBroadcast(events::GemManager::DISABLE_TABLE);
    appBroadcast(events::Bonus::POOF_OUT_CHARACTER);

    m_scrubleActive = true;
    m_hud.touchable = false;
    appBroadcast(events::Gem::ACTIVE_SCRUMBLE);
}

void BonusInterlude::end() {
    if (!std::exchange(m_scrubleActive, false))
        return;
    m_hud.touchable = true;

    appBroadcast(events::Gem::DEACTIVATE_SCRUMBLE);
    appBroadcast(events::BorderCharacter::SET_FREE);
    appBroadcast(events::Toto::SET_FREE);
    appBroadcast(events::GemManager::ENABLE_TABLE);
    appBroadcast(events::Hud::SHOW_HUD);
    appBroadcast(events::HourGlass::RESUME_CLOCK);
    appBroadcast(events::MoveCounter::SET_ACTIVE, true);
    appBroadcast(events::ObjectiveBar::BONUS_SHOW);
    appBroadcast(events::Bonus::POOF_IN_CHARACTER);
    ended.emit();
}
