#include "board/effects/fx_hint.h"

#include "board/gem.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

void FxHint::setHints(const std::vector<Gem*>& gems) {
    tellGems(&Gem::stopHint);
    m_gems.assign(gems.begin(), gems.end());
}

void FxHint::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) == visible)
        return;
    tellGems(visible ? &Gem::playHint : &Gem::stopHint);
    if (visible)
        Game::soundManager().playSfx(QVRSoundManager::SFX_HINT);
}

void FxHint::tellGems(void (Gem::*action)()) {
    for (Gem* gem : m_gems)
        if (gem)
            (gem->*action)();
}
