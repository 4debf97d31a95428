#pragma once

#include "core/component.h"
#include "engine/animation/script.h"
#include "models/level/bonus_config.h"

class BonusCharacter;
class BonusSplashScreen;
class Curtains;
class Image;
class TextField;

// One bonus game, from its banner to its fade: the player has a few seconds to beat the chapter's boss by matching
// bonus gems on the level's own board. It lies over the whole level, and sends DEACTIVATE_SCRUMBLE when it is over.
class Bonus : public SpriteComponent {
public:
    // The configuration must be free of faults (bonus_rules::faultOf).
    Bonus(std::string chapterId, const BonusConfig& config);

    // True from the moment that the win is paid out.
    bool win = false;

    void showIntro();

    // The points shown while the reward is counted up.
    int pointCount() const { return m_pointCount; }
    void setPointCount(int points);

private:
    void awake() override;
    void onDestroy() override;

    Script intro();
    void slideBossIn();
    void swayBoss();
    Script countIn(bool tutorialCase);
    void startPlay(bool timed);
    void onMatch();
    void warn();

    void endPlay();
    Script winScene();
    Script tally();
    Script loseScene();
    Script leave();

    void holdBoard();
    Script untilBoardIsStill();

    const std::string m_chapterId;
    Sprite* const m_bossGroup = make<Sprite>();
    Image* const m_pedestal;
    BonusCharacter* const m_boss;
    BonusSplashScreen* m_goalScreen = nullptr;
    Handle<Curtains> m_curtains;
    Handle<DisplayObject> m_warningPulse;
    Signal<> m_tutorialEnded;
    // True exactly while hits count.
    bool m_ready = false;
    int m_pointCount = 0;
    TextField* m_points = nullptr;
};
