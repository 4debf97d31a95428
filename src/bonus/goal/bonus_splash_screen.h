#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class BonusSocket;
class TimeBar;

// The goal of the bonus game: first as a splash, then as a row of sockets under the time bar.
class BonusSplashScreen : public SpriteComponent {
public:
    // Presents the title, the count and the gem.
    Script playIntro();
    // Turns the splash into the sockets, and brings in the time bar. Ends when both are ready for play.
    Script showBonusUI();

    // One hit. Sockets fill in turn from the left, and the goal is reported after the last.
    void fillSocket();

private:
    void awake() override;
    Script enter(DisplayObject* piece, double fromScale, double toY, Juggler& clock);
    Script showSockets();
    Script showTimeBar();
    void fillNext();

    std::string m_gemName;
    int m_socketCount = 0;
    Sprite* m_splash = nullptr;
    DisplayObject* m_gemIcon = nullptr;
    Sprite* m_socketRow = nullptr;
    TimeBar* m_timeBar = nullptr;
    // From the left. Those from `m_filled` up to `m_hits` wait for their turn.
    std::vector<BonusSocket*> m_sockets;
    int m_filled = 0;
    int m_hits = 0;
    bool m_filling = false;
};
