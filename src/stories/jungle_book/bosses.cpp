#include "bonus/bonus_character.h"
#include "stories/jungle_book/parts.h"

namespace jungle_book {
namespace {

// The cobra, and beside him the mongoose, who answers all that he does.
class RikkiTikkiBonus : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    static constexpr double LUNGE = 100;

    void awake() override {
        BonusCharacter::awake();
        if (!parent())
            return;
        constexpr std::pair<const char*, Point> RUNS[] = {
            {"hit", {165.75, 97.5}}, {"idle", {195, 97.5}}, {"lose", {168.75, 91.5}}, {"win", {196.5, 116.25}}};

        m_rikki = keep(make<MultiAnimatedComponent>(m_juggler));
        for (const auto& [id, pivot] : RUNS)
            m_rikki->addAnimation(id, figureClip("b05ch03_Rikki_Bonus_" + std::string(id) + "_", pivot, FPS));
        // Not a child, or he would slip away with the cobra.
        parent()->addChildAt(m_rikki, parent()->getChildIndex(this));
        m_rikki->setAnimation("idle", looping());
        // All four runs count, shown or not; their frames are cut so that this is the width he shows.
        m_rikki->setPosition(x + m_rikki->width(), y);
    }

    void playIdle() override {
        if (m_rikki)
            m_rikki->setAnimation("idle", looping());
        BonusCharacter::playIdle();
    }

    void playHit() override {
        if (m_rikki && m_current != m_config.hit.alias && m_current != m_config.win.alias)
            m_rikki->playThenLoop("hit", "idle");
        BonusCharacter::playHit();
    }

    void playWin() override {
        if (m_rikki) {
            m_rikki->setAnimation("win");
            move(m_rikki, m_rikki->currentFrameReel()->totalTime()).xTo(m_rikki->x - LUNGE);
        }
        BonusCharacter::playWin();
    }

    void playLose() override {
        if (m_rikki)
            m_rikki->setAnimation("lose");
        move(this, 0.5).xTo(x - LUNGE).fadeTo(0);
        BonusCharacter::playLose();
    }

    Handle<MultiAnimatedComponent> m_rikki;
};

} // namespace

void registerBosses() {
    BonusCharacter::registerBoss<RikkiTikkiBonus>("RikkiTikkiBonus");
}

} // namespace jungle_book
