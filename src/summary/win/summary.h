#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "summary/level_win.h"
#include "summary/way_back.h"

#include <deque>

// The screen over a won level: title, score, player level and objectives come in one after another and stay, and then
// the rewards are shown. It only shows; the win has been credited before it opens.
class Summary : public SpriteComponent {
public:
    // The beats of its scenes, in seconds. The objective bar's star keeps the one for its own recoil, 0.1, itself.
    static constexpr double TIME_LEVELUP_INTRO = 0.8;
    static constexpr double TIME_PAUSE_REWARDS = 2;
    static constexpr double TIME_OBJECTIVE_SHOW_DIFERENCE = 0.1;
    static constexpr double TIME_COUNT_COIN = 0.4;

    explicit Summary(LevelWin win) : m_win(std::move(win)), m_level(RunningLevel::ask()) {}

private:
    void awake() override;
    Script play();
    void addOkay();
    void queueNewChapter();
    void showNextReward();
    void leave();

    const LevelWin m_win;
    const RunningLevel m_level;
    Signal<> m_stepDone;
    std::deque<std::string> m_rewards;
    // Whether a level-up scene has played here.
    bool m_levelledUp = false;
};
