/*
 * Plays the checking of a won level's objectives as one coroutine: play() brings in the main bar,
 * waits for its check, and goes on to two bonus bars if the level has them. Each check() starts a
 * bar and sleeps until the PROCESS_NEXT_OBJECTIVE listener emits m_checked. The end of play()
 * sends PROCESS_NEXT_STEP. The win is held by reference, so it must outlive this component.
 */
#include "summary/win/summary_objectives.h"

#include "engine/text/text_field.h"
#include "events/summary.h"
#include "events/summary_objective.h"
#include "hud/objective/summary_objective.h"
#include "services/constants.h"
#include "ui/text/phrase.h"

namespace {

// From the middle of the stage.
struct Layout {
    // The main bar's scale after its entry. If bonus bars follow, it shrinks to 0.75 on either
    // device.
    double mainScale;
    Point bonusBars[2];
    // Side by side the bonus bars come in together; one above the other, each at its turn.
    bool together;
};
constexpr PerDevice<Layout> LAYOUT{.phone = {0.8, {{0, 230}, {0, 330}}, false},
                                   .tablet = {1, {{-256, 230}, {256, 230}}, true}};
constexpr double MAIN_Y = 100;
constexpr double HEADING_Y = 160;
constexpr double BONUS_SCALE = 0.6;
constexpr double BONUS_RISE = 50;

} // namespace

void SummaryObjectives::awake() {
    SpriteComponent::awake();
    setPosition(Constants::center());
    // Once every bar is checked, each further word passes the summary's step on again; the summary has moved past it.
    addAppListener(events::SummaryObjectives::PROCESS_NEXT_OBJECTIVE, [this] {
        if (m_done)
            appBroadcast(events::Summary::PROCESS_NEXT_STEP);
        else
            m_checked.emit();
    });
    play().run(*this, [this] {
        // Set before the broadcast, so that an objective word sent in answer already takes the
        // listener's other branch.
        m_done = true;
        appBroadcast(events::Summary::PROCESS_NEXT_STEP);
    });
}

Script SummaryObjectives::play() {
    Juggler& clock = defaultJuggler();
    SummaryObjective* main = addBar(0, {0, MAIN_Y - 20}, 0.3);
    co_await tween(clock, main, 0.6).scaleTo(LAYOUT->mainScale).yTo(MAIN_Y).ease(Ease::OUT_BACK);
    co_await check(main);
    // Three objectives are needed to go on, since bars 1 and 2 are both built below; with one or
    // two the scene ends here.
    if (m_win.objectives.size() <= std::size(LAYOUT->bonusBars))
        co_return;

    // Neither tween is awaited. They end after 0.5 + 0.5 = 1 second, just when the delay in
    // bringInBonusBar() is over.
    tween(clock, main, 0.5).scaleTo(0.75).ease(Ease::OUT);
    tween(clock, main, 0.5).delay(0.5).yTo(MAIN_Y - 10).ease(Ease::OUT);
    addHeading();
    SummaryObjective* first = addBar(1, LAYOUT->bonusBars[0], BONUS_SCALE);
    SummaryObjective* second = addBar(2, LAYOUT->bonusBars[1], BONUS_SCALE);
    first->visible = second->visible = false;
    // Not awaited: it runs alongside the first bar's tween, which is equally long, so waiting for
    // the first covers both.
    if (LAYOUT->together)
        bringInBonusBar(second);
    co_await bringInBonusBar(first);
    co_await check(first);

    if (!LAYOUT->together)
        co_await bringInBonusBar(second);
    co_await check(second);
}

SummaryObjective* SummaryObjectives::addBar(size_t objective, Point at, double scale) {
    auto* bar = SummaryObjective::forRunningLevel(*this, *m_win.objectives[objective], m_win.newlyAchieved[objective]);
    bar->setPosition(at);
    bar->setScale(scale);
    return addChild(bar);
}

void SummaryObjectives::addHeading() {
    const TextFieldStyle style{
        .size = 25, .nativeFilters = {DropShadowFilter{.distance = 5, .blurX = 5, .blurY = 5, .strength = 2}}};
    auto* heading = add<TextField>(440, 40, upperPhrase("bonusObjectives"), style)->centeredAt(0, HEADING_Y + 40);
    heading->alpha = 0;
    tween(defaultJuggler(), heading, 0.5).delay(0.5).fadeTo(1).yTo(HEADING_Y).ease(Ease::OUT);
}

Tween& SummaryObjectives::bringInBonusBar(SummaryObjective* bar) {
    bar->visible = true;
    bar->alpha = 0;
    // Remembers the resting place and drops the bar 50 below it in one go: a bar meant for 230
    // starts at 280 and rises back.
    const double restingY = std::exchange(bar->y, bar->y + BONUS_RISE);
    return tween(defaultJuggler(), bar, 0.6).delay(1).fadeTo(1).yTo(restingY).ease(Ease::OUT);
}

Script SummaryObjectives::check(SummaryObjective* bar) {
    // Its stars fly over the other bars.
    addChild(bar);
    // The one m_checked serves whichever bar is running, so two bars must not be checked at the
    // same time.
    bar->startCheck();
    co_await m_checked;
}
