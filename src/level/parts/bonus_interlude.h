#pragma once

#include "core/component.h"
#include "models/level/bonus_config.h"

class Bonus;
class Hud;

// Sets the level's own play aside for the bonus game, and takes it up again afterwards.
class BonusInterlude : public Actor<> {
public:
    BonusInterlude(Sprite& level, Hud& hud, std::string chapterId, const std::optional<BonusConfig>& config);

    Signal<> ended;

    // Whether a bonus game runs (m_scrubleActive): one does while m_bonus holds it.
    bool active() const;

private:
    void begin();
    void end();
    // Between bonus games the chapter's bonus game is still asked about: its title, and that it takes no play yet.
    void answerBetweenGames();

    Sprite& m_level;
    Hud& m_hud;
    const std::string m_chapterId;
    const std::optional<BonusConfig>& m_config;
    Handle<Bonus> m_bonus;
    // A lost bonus game comes again, and a won one never.
    bool m_won = false;
};
