/*
 * Dresses three bosses of the bonus game with props and plays their endings. Each class extends
 * the hooks of BonusCharacter and calls the base version as well, so the common behaviour still
 * runs. Props that are there from the start are made in awake(), while the Hatter's cake is made
 * only on a win. The names given at registration select the class.
 */
#include "bonus/bonus_character.h"
#include "engine/particles/particle_emitter.h"
#include "services/constants.h"
#include "stories/wonderland/parts.h"
#include "ui/stage/scenery.h"

namespace wonderland {
namespace {

// A flaming cake drops beside the beaten Hatter.
class HatterBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void playWin() override {
        dropCake().run(*this);
        BonusCharacter::playWin();
    }

    Script dropCake() {
        auto* cake = behind(make<Sprite>());
        cake->addChild(prop("b01_ch04_hatter_bonus_wincake", {63, 234}));
        cake->addChild(scenery::loop(propClip("b01_ch04_hatter_bonus_wincake_flames", {16, 252}, {}, 30)));
        cake->setPosition(-100 * deviceScale(), -Constants::GameHeight());
        // The two moves run in turn. The cake falls from one game height up in 0.1 seconds while
        // stretching to three times its height, then springs back to its normal shape over 1.5
        // seconds.
        co_await move(cake, 0.1).yTo(0).scaleTo(1, 3).ease(Ease::IN);
        co_await move(cake, 1.5).scaleTo(1).ease(Ease::OUT_ELASTIC);
    }
};

// A second card soldier stays behind the boss.
class SoldierBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    void awake() override {
        BonusCharacter::awake();
        behind(prop("b01_ch05_cardsoldier_STATIC", {49, 53}, {-75, 0}));
    }
};

// The Queen at her table of tarts, which she loses when she is beaten and eats when she is not.
class QueenBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    static constexpr Point TARTS_AT{0, -35};

    void awake() override {
        BonusCharacter::awake();
        m_table = addChild(propClip("b01_ch06_queen_bonus_table_win", {32, 65}, {0, 20}));
        // Added after the table, so the tarts are drawn in front of it. Both clips must exist
        // before either ending plays, as the endings use them unchecked.
        m_tarts = addChild(propClip("b01_ch06_queen_bonus_tarts_lose", {25, 39}, TARTS_AT));
    }

    void playWin() override {
        BonusCharacter::playWin();
        m_tarts->visible = false;
        scenery::playOnce(m_table);
        // The puff shares TARTS_AT with the tarts, so it covers the spot where they have just
        // vanished.
        poof(*addChild(emitter("fx_queen_tartPoof", "B_WSwirl_light", TARTS_AT)), POOF_TIME);
    }

    void playLose() override {
        BonusCharacter::playLose();
        scenery::playOnce(m_tarts);
    }

    MovieClip* m_table = nullptr;
    MovieClip* m_tarts = nullptr;
};

} // namespace

void registerBosses() {
    BonusCharacter::registerBoss<HatterBonus>("HatterBonus");
    BonusCharacter::registerBoss<SoldierBonus>("SoldierBonus");
    BonusCharacter::registerBoss<QueenBonus>("QueenBonus");
}

} // namespace wonderland
