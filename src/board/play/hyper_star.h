#pragma once

#include "board/rules/piece.h"
#include "core/actor.h"

class Board;
class FxHyperMatch;
class Gem;

// The hyper star's blast. With a plain gem it takes all of that kind, with a special it spreads that special, and with
// another star it takes the whole board. It holds the board and the clock until it has ended.
class HyperStar : public Actor<> {
public:
    explicit HyperStar(Board& board) : m_board(board) {}

    // At least one of the two is a hyper star.
    void processHyperStar(Gem& one, Gem& other);
    bool isRunning() const { return m_running; }

private:
    void stopClock(Special partner);
    void take(Gem& gem);
    void strike(Gem& gem);
    void killAllGemByCheckType(GemKind kind);
    void killEverything();
    void givePowerupToAllGemTypes(GemKind kind, Special special);
    void givePowerupRandomGems();
    std::vector<Gem*> pickBombTargets() const;
    void playHyperGemMatch(const std::vector<Gem*>& targets, const std::function<void(Gem&)>& onHit,
                           Callback onComplete = {});
    void hyperMatchComplete();
    void enableTableAfterHyperStar();
    void handleExplodingGemsHyper();

    Board& m_board;
    bool m_running = false;
    Point m_origin;
    int m_sequencesLeft = 0;
    // The last volley started.
    Handle<FxHyperMatch> m_hypeEffect;
    // They explode when the last shot has landed.
    std::vector<Gem*> m_gemsToDestroyHyper;
};
