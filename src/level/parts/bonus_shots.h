#pragma once

#include "core/component.h"

class FxHyperMatch;
class Gem;
class GemManager;
class Hud;
class MoveCounter;

// Shoots each move that a winner has left at a gem. The last few become specials and the others explode. It then has
// the board fire those specials, and ends.
class BonusShots : public Actor<> {
public:
    // The HUD must have a move counter.
    BonusShots(GemManager& board, Hud& hud);

private:
    void shoot();
    void onShotLanded();
    void onGemReached(Gem* gem, bool becomesSpecial);
    void finish();

    GemManager& m_board;
    Hud& m_hud;
    MoveCounter& m_counter;
    FxHyperMatch* m_bonusMoveEffect = nullptr;
    Handle<Tween> m_shootTween;
};
