/*
 * Keeps handles to the hinted gems and passes start and stop on to those that still exist,
 * changing their state only when visibility changes.
 */
#include "board/effects/fx_hint.h"

#include "board/gem.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

#include <algorithm>

FxHint::FxHint() {
    visible = false;
}

void FxHint::setHints(const std::vector<Gem*>& gems) {
    tellGems(&Gem::stopHint, MAX_HINT_GEMS);
    m_gems.assign(gems.begin(), gems.end());
}

void FxHint::setVisible(bool shown) {
    if (visible == shown)
        return;
    tellGems(shown ? &Gem::playHint : &Gem::stopHint, m_gems.size());
    if (shown)
        Game::soundManager().playSfx(QVRSoundManager::SFX_HINT);
    visible = shown;
}

void FxHint::tellGems(void (Gem::*action)(), size_t count) {
    // The list may be shorter than the count, and a gem may have gone since.
    for (size_t i = 0; i < std::min(count, m_gems.size()); ++i)
        if (Gem* gem = m_gems[i].get())
            (gem->*action)();
}
