/*
 * Switches between the level's play and its bonus game on app events. begin halts the clock, the
 * move counter and the table, hides the HUD and adds the game; end undoes this and emits ended.
 * Whether a game runs is read from m_bonus alone. Two queries are answered here between games and
 * given up while one runs.
 */
#include "level/parts/bonus_interlude.h"

#include "bonus/bonus.h"
#include "bonus/bonus_rules.h"
#include "engine/assets/asset_manager.h"
#include "events/bonus.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/gem_manager.h"
#include "events/hud.h"
#include "events/objective_bar.h"
#include "events/toto.h"
#include "hud/hud.h"
#include "platform/log.h"
#include "services/content/asset_folders.h"
#include "services/level.h"
#include "ui/text/phrase.h"

BonusInterlude::BonusInterlude(Sprite& level, Hud& hud, std::string chapterId, const std::optional<BonusConfig>& config)
    : m_level(level), m_hud(hud), m_chapterId(std::move(chapterId)), m_config(config) {
    addAppListener(events::ChapterState::ACTIVE_SCRUMBLE, &BonusInterlude::begin);
    addAppListener(events::ChapterState::GET_SCRUMBLE_ACTIVE, &BonusInterlude::active);
    addAppListener(events::ChapterState::DEACTIVATE_SCRUMBLE, &BonusInterlude::end);
    answerBetweenGames();
}

void BonusInterlude::answerBetweenGames() {
    // Without a config neither query is bound, which is why the title's lambda can dereference it
    // untested.
    if (!m_config)
        return;
    addAppListener(events::Bonus::GET_BONUS_TITLE, [this] { return phrase(m_config->title); });
    addAppListener(events::Bonus::CHECK_READY, [] { return false; });
}

bool BonusInterlude::active() const {
    return m_bonus.get() != nullptr;
}

void BonusInterlude::begin() {
    // A request after a win, or while a game runs, is dropped and not queued.
    if (m_won || active())
        return;
    // One with no boss to hit, no hits or no time could never end: the level plays on without it, and says why.
    if (const std::optional<std::string> fault = bonus_rules::faultOf(m_config)) {
        // The request can come again during the level, so the fault is logged only once.
        platform::logErrorOnce("the bonus game of " + m_chapterId + " is skipped: " + *fault);
        return;
    }

    appBroadcast(events::HourGlass::STOP_CLOCK);
    appBroadcast(events::MoveCounter::SET_ACTIVE, false);
    appBroadcast(events::Hud::HIDE_HUD);
    appBroadcast(events::ObjectiveBar::BONUS_HIDE);
    appBroadcast(events::GemManager::DISABLE_TABLE);
    appBroadcast(events::Bonus::POOF_OUT_CHARACTER);

    // Its pictures come in behind the intro, which shows none of them for its first seconds.
    Level::assets().loadHeldBack(asset_folders::held_back::BONUS);
    // Both answers are withdrawn before the game is added, so that they cannot speak for it while
    // it runs.
    removeAppListener(events::Bonus::GET_BONUS_TITLE);
    removeAppListener(events::Bonus::CHECK_READY);
    m_bonus = m_level.add<Bonus>(m_chapterId, *m_config);
    m_bonus->showIntro();
    m_hud.touchable = false;
    appBroadcast(events::Gem::ACTIVE_SCRUMBLE);
}

void BonusInterlude::end() {
    if (!active())
        return;
    // Read before destroy empties the handle. A win makes begin turn down every later request.
    m_won = m_bonus->win;
    m_bonus.destroy();
    answerBetweenGames();
    // A lost one comes again, and brings them back behind its intro.
    for (const std::string_view group :
         {asset_folders::held_back::BONUS, asset_folders::held_back::BONUS_WIN, asset_folders::held_back::BONUS_LOSE})
        Level::assets().releaseHeldBack(group);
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
    // Emitted last, with the table, clock and counter running again. active() is already false
    // here, so a summary that a listener asks for is not put off.
    ended.emit();
}
