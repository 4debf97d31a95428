#include "bonus/bonus_character.h"
#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "services/level.h"
#include "stories/oz/parts.h"

namespace oz {
namespace {

// The Witch of the East before Dorothy's house, which is a still picture except when a run moves it.
class EastWitchHouse : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void awake() override {
        m_house = behind(prop("b01_ch05_witcheast_bonus_STATIC", {127, 247}));
        BonusCharacter::awake();
    }

    Textures framesOf(const BonusCharacterAnimatoinConfig& run) const override {
        if (&run != &m_config.hit && &run != &m_config.win)
            return BonusCharacter::framesOf(run);
        Textures frames = Level::assets().getTextures(run.alias + "1");
        const Textures secondHalf = Level::assets().getTextures(run.alias + "2");
        frames.insert(frames.end(), secondHalf.begin(), secondHalf.end());
        return frames;
    }

    std::array<const BonusCharacterAnimatoinConfig*, 4> runs() const override {
        return {&m_config.hit, &m_config.win, &m_config.idle, &m_config.lose};
    }

    void playIdle() override {
        BonusCharacter::playIdle();
        m_house->visible = true;
    }
    void playLose() override {
        BonusCharacter::playLose();
        m_house->visible = true;
    }
    void playHit() override {
        m_house->visible = false;
        BonusCharacter::playHit();
    }
    void playWin() override {
        m_house->visible = false;
        BonusCharacter::playWin();
    }

    Image* m_house = nullptr;
};

// The Scarecrow on his post, shedding straw.
class ScarecrowBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void awake() override {
        m_straw = behind(emitter("fx_scarecrow_straw1", "fx_scarecrow_straw1", {0, -100}));
        behind(prop("b02_ch04_scarecrow_bonus_post", {17, 157}));
        BonusCharacter::awake();
    }

    // A second of straw by the wall clock, so that a pause does not hold it back.
    void playHit() override {
        BonusCharacter::playHit();
        m_straw->start();
        delayCall(&ScarecrowBonus::stopStraw, 1);
    }
    void playWin() override {
        BonusCharacter::playWin();
        shedForGood();
    }
    void playLose() override {
        BonusCharacter::playLose();
        shedForGood();
    }
    void shedForGood() {
        killDelayCall(&ScarecrowBonus::stopStraw);
        m_straw->start();
    }
    void stopStraw() { m_straw->stop(); }

    ParticleEmitter* m_straw = nullptr;
};

// A bucket appears over the beaten Witch of the West, and outlasts her.
class WestWitchBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playWin() override {
        BonusCharacter::playWin();
        poof(*addChild(emitter("fx_witch_bucketPoof", "B_WSwirl_light", {-60, -330})), POOF_TIME);
        behind(prop("b02_ch05_witchwest_bonus_bucket.01", {60, 330}));
    }
};

} // namespace

void registerBosses() {
    BonusCharacter::registerBoss<EastWitchHouse>("EastWitchHouse");
    BonusCharacter::registerBoss<ScarecrowBonus>("ScarecrowBonus");
    BonusCharacter::registerBoss<WestWitchBonus>("WestWitchBonus");
}

} // namespace oz
