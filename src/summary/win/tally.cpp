/*
 * Holds three scenes for a won level, each of which awake() starts as a coroutine on its own
 * component. The title and the score finish by broadcasting PROCESS_NEXT_STEP, which moves the
 * summary on, and stay on the stage. The fireworks send nothing and destroy themselves when their
 * script ends. The scenes share no state.
 */
#include "summary/win/tally.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "events/score_bar.h"
#include "events/summary.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_burst.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <cmath>

namespace {

constexpr double TITLE_TOP = 15;
// From the middle of the stage.
constexpr double TITLE_FIRST_Y = -80;
constexpr double LABEL_Y = -240;
constexpr double SCORE_Y = -150;
constexpr int TALLY_SECONDS = 2;

// Ten gaps of 0.5 seconds and a last wait of 3 make the fireworks last 8 seconds.
constexpr int BURSTS = 11;
constexpr double BURST_GAP = 0.5;
constexpr Point BURST_MARGIN{100, 50};

TextFieldStyle labelStyle() {
    return {.size = 32,
            .nativeFilters = {GlowFilter{.color = BLACK, .blurX = 2, .blurY = 2, .strength = 5},
                              DropShadowFilter{.distance = 5, .angle = 90, .blurX = 5, .blurY = 5, .strength = 5}}};
}

} // namespace

void SummaryRoundComplete::awake() {
    SpriteComponent::awake();
    play().run(*this);
}

Script SummaryRoundComplete::play() {
    Juggler& clock = defaultJuggler();
    const TextFieldStyle& style = Styles::bigBlueGreen;
    TextField* title = add<TextField>(Constants::GameWidth(), style.size, upperPhrase("roundComplete"), style)
                           ->autoSized(AutoSize::VERTICAL);
    // Half the size, rounded down to whole units: a width of 641 gives 320.
    title->setPivot(std::floor(title->width() / 2), std::floor(title->height() / 2));
    setPosition(Constants::center());
    setScale(0.2);
    // The target is worked out from the y just set: with a centre at 320 the title moves up to
    // 240.
    co_await tween(clock, this, 0.2).scaleTo(1).yTo(y + TITLE_FIRST_Y).ease(Ease::OUT);

    auto* highlight = add<Image>(Game::assets().getTexture("round_complete0002"));
    highlight->centerPivot();
    highlight->setScale(5);
    tween(clock, highlight, 0.5).fadeTo(0).onComplete([highlight] { highlight->destroy(); });
    // Jumps up in size under the highlight and settles while that fades, both within half a
    // second.
    setScale(1.2);
    co_await tween(clock, this, 0.5).scaleTo(1).ease(Ease::OUT);
    co_await tween(clock, this, 1.4).scaleTo(0.94);
    // The pivot is the title's middle, so its half height is added: a title 80 high goes to 15 +
    // 40 = 55. Still scaled to 0.94, its top edge ends at about 17.
    co_await tween(clock, this, 0.4).yTo(TITLE_TOP + title->pivotY).ease(Ease::OUT);
    appBroadcast(events::Summary::PROCESS_NEXT_STEP);
}

void SummaryScore::setActualScore(double score) {
    // Cuts off the fraction. The number field is missing until play() has made it, and until then
    // only the value is kept.
    m_actualScore = static_cast<int>(score);
    if (m_number)
        m_number->setText(std::to_string(m_actualScore));
}

void SummaryScore::awake() {
    SpriteComponent::awake();
    play().run(*this);
}

Script SummaryScore::play() {
    Juggler& clock = defaultJuggler();
    // Without an answer the score counts as 0.
    const int score = appBroadcast(events::ScoreBar::GET_SCORE).valueOr(0);
    setPosition(Constants::center());
    auto* label = add<TextField>(500, 100, upperPhrase("finalScore"), labelStyle())->centeredAt(0, LABEL_Y + 40);
    label->alpha = 0;
    m_number = add<TextField>(Constants::GameWidth() - 200, Styles::bigYellow.size + 20, "0", Styles::bigYellow)
                   ->centeredAt(0, 300);
    m_number->setScale(0.3);
    tween(clock, m_number, 1).yTo(SCORE_Y).scaleTo(1).ease(Ease::OUT_BACK);
    co_await tween(clock, label, 0.3).delay(0.6).yTo(LABEL_Y).fadeTo(1).ease(Ease::OUT_BACK);

    // A score of 0 stays silent, but the tally below still takes its two seconds.
    if (score > 0)
        Game::soundManager().playSfx(QVRSoundManager::SFX_TALLYING, TALLY_SECONDS);
    // The share runs from 0 to 1: a score of 12345 shows 6172 halfway and the exact score at the
    // end.
    co_await tween(clock, m_number, TALLY_SECONDS).onProgress([this, score](double share) {
        setActualScore(score * share);
    });
    co_await Pause{clock, 0.5};
    appBroadcast(events::Summary::PROCESS_NEXT_STEP);
}

void SummaryFireworks::awake() {
    SpriteComponent::awake();
    play().run(*this, [this] { destroy(); });
}

Script SummaryFireworks::play() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_FIREWORKS);
    for (int burst = 1; burst <= BURSTS; ++burst) {
        const double atX = randomReal(BURST_MARGIN.x, Constants::GameWidth() - BURST_MARGIN.x);
        const double atY = randomReal(BURST_MARGIN.y, Constants::GameHeight() - BURST_MARGIN.y);
        add<FxBurst>(Point{atX, atY}, "particle_fx_starFireworks", "particle_star_white", 0.25);
        // The longer last wait lets the final burst play out before the component is destroyed.
        co_await Pause{defaultJuggler(), burst < BURSTS ? BURST_GAP : 3};
    }
}
