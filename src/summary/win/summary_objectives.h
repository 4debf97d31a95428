#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "summary/level_win.h"

class SummaryObjective;

// The level's objectives as bars, which are checked one after another and send their new stars to the row.
class SummaryObjectives : public SpriteComponent {
public:
    explicit SummaryObjectives(const LevelWin& win) : m_win(win) {}

private:
    void awake() override;
    Script play();
    SummaryObjective* addBar(size_t objective, Point at, double scale);
    void addHeading();
    Tween& bringInBonusBar(SummaryObjective* bar);
    Script check(SummaryObjective* bar);

    const LevelWin& m_win;
    Signal<> m_checked;
    bool m_done = false;
};
