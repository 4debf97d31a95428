#include "stories/dracula/parts.h"

#include "bonus/bonus_character.h"
#include "ui/effects/fx_burst.h"
#include "ui/effects/screen_flashes.h"
#include "ui/stage/scenery.h"

#include <cmath>

namespace dracula {
namespace {

// The leader of the pack, who runs off into the distance when he is beaten.
class TransilvaniaWolf : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playWin() override {
        play(m_config.win, looping());
        m_current = m_config.idle.alias;
        move(this, animation(m_config.idle.alias)->totalTime()).fadeTo(0).scaleTo(0.8);
    }
};

// They scream, and go up in smoke.
class ThreeSistersBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playWin() override {
        play(m_config.win, {.onComplete = [this] {
                 add<FxCharacterPoof>(Point{0, -20}, 1.5);
                 after(Level::juggler(), 0.25, [this] { animation(m_current)->visible = false; });
             }});
    }
};

// A crate with something alive in it. When it bursts, a wolf runs out.
class WolfCrate : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playIdle() override {
        BonusCharacter::playIdle();
        play(m_config.idle, {.repeat = 2});
    }

    void playWin() override {
        constexpr double BURST_TIME = 0.25;
        BonusCharacter::playWin();
        add<FxBurst>(Point{}, "fx_character_poof", "B_WSwirl_light", BURST_TIME);
        after(defaultJuggler(), BURST_TIME, [this] { animation(m_current)->visible = false; });

        MovieClip* wolf = behind(scenery::loop(figureClip("b03_ch03_wolf_bonus_win_", {111, 180}, FPS)));
        wolf->scaleX = -1;
        wolf->alpha = 0;
        move(wolf, 1).xTo(75).fadeTo(1);
        move(wolf, 0.5).xTo(125).fadeTo(0).delay(1);
    }
};

// The Count in the churchyard, who melts away in a flash of lightning.
class DraculaFogBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playWin() override {
        m_isWin = true;
        play(m_config.win, {.onComplete = [this] { visible = false; }});
        after(Level::juggler(), 0.5,
              [this] { scenery::pushOver(make<FxLightningScreenFlash>(Lightning{.fadeTime = 0.3})); });
    }
};

// The Count at the asylum, whom a ray of daylight catches.
class DraculaAsylum : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playWin() override {
        BonusCharacter::playWin();
        Image* ray = addChild(prop("highlight_godRay"));
        ray->setPivot(std::floor(ray->width() / 2), ray->height());
        ray->scaleX = 0;
        ray->scaleY = 2;
        move(ray, 0.5).scaleTo(2);
    }
};

// The Count in his last box of earth. He is sleepy, and moves at half speed.
class DraculaCrate : public BonusCharacter {
public:
    explicit DraculaCrate(const BonusCharacterConfig& config) : BonusCharacter(config, FPS / 2) {}

private:
    void playWin() override {
        m_isWin = true;
        play(m_config.win, {.delay = 0.5});
    }

    void playLose() override {
        BonusCharacter::playLose();
        add<FxCharacterPoof>(Point{0, -127}, 1, 0.6);
    }
};

} // namespace

void registerBosses() {
    BonusCharacter::registerBoss<TransilvaniaWolf>("TransilvaniaWolf");
    BonusCharacter::registerBoss<ThreeSistersBonus>("ThreeSistersBonus");
    BonusCharacter::registerBoss<WolfCrate>("WolfCrate");
    BonusCharacter::registerBoss<DraculaFogBonus>("DraculaFogBonus");
    BonusCharacter::registerBoss<DraculaAsylum>("DraculaAsylum");
    BonusCharacter::registerBoss<DraculaCrate>("DraculaCrate");
}

} // namespace dracula
