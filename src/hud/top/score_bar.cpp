#include "hud/top/score_bar.h"

#include "engine/text/number_format.h"
#include "engine/text/text_field.h"
#include "events/border.h"
#include "events/gem_manager.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "services/level.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <cmath>

namespace {

constexpr double COUNT_TIME = 1;

} // namespace

void ScoreBar::awake() {
    SpriteComponent::awake();

    const TextFieldStyle& style = Styles::topHudScore;
    m_scoreText = add<TextField>(200, style.size + 10, "0", style)->centeredAt(0, 0);
    m_multiplierText = add<TextField>(80, 14, "x1", TextFieldStyle{.size = 12})->at(0, -14)->aligned(HAlign::RIGHT);
    m_multiplierText->alpha = 0.5;
    const std::string label = phrase("score");
    add<TextField>(60, 24, label, style.withSize(11).withColor(WHITE))->centeredAt(-2, 28)->alpha = 0.85;

    using namespace events::ScoreBar;
    addAppListener(SET_SCORE, &ScoreBar::setScore);
    addAppListener(ADD_SCORE, [this](int points) { setScore(m_score + points); });
    addAppListener(GET_SCORE, [this] { return m_score; });
    addAppListener(GET_MULTIPLIER, [this] { return m_multiplier; });
    addAppListener(INCREMENT_MULTIPLIER, &ScoreBar::incrementMultiplier);
}

void ScoreBar::setScore(int score) {
    m_score = score;
    appBroadcast(events::ObjectiveManager::SCORE, score);

    // Earlier counts run on to their own ends, under this one, which is the last to end.
    tween(Level::juggler(), this, COUNT_TIME).animate(m_shownScore, m_score).onUpdate([this] {
        // Kept whole, so that a count started now sets out from the number on screen.
        m_shownScore = std::trunc(m_shownScore);
        m_scoreText->setText(formatThousands(static_cast<int>(m_shownScore)));
    });
}

void ScoreBar::incrementMultiplier() {
    if (m_multiplier == MAX_MULTIPLIER)
        return;
    m_multiplierText->setText("x" + std::to_string(++m_multiplier));

    // Pick-ups and gems show the multiplier to come, and none comes after the highest.
    if (m_multiplier < MAX_MULTIPLIER) {
        appBroadcast(events::PowerupX::UPDATE_MULTIPLIER);
        appBroadcast(events::Gem::UPDATE_MULTIPLIER);
    }
}

void ScoreBar::pulse() {
    // A new pulse swings from wherever the last one left the bar.
    m_pulse.destroy();
    m_pulse = tween(Level::juggler(), this, 1).scaleTo(1.2).ease(Ease::OUT).repeat(Tween::ENDLESS).reverse();
}

void ScoreBar::stopPulse() {
    m_pulse.destroy();
    setScale(1);
}
