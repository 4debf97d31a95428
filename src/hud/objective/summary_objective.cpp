/*
 * Draws an objective as a bar with its description, limit, icons and stars, and fills it to match
 * the objective's progress. Three ways lead to a fill: followProgress during play, startCheck when
 * objectives are gone through in turn, and simpleUpdate for a quiet refresh. All of them go
 * through fillTo, which animates the clipped fill strip. The first two end in objectiveComplete
 * once the objective is met, which swaps the description for the completion words and then either
 * releases the stars or asks for the next objective.
 */
#include "hud/objective/summary_objective.h"

#include "board/effects/fx_objective.h"
#include "core/animation/tween_stack.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/summary_objective.h"
#include "hud/objective/progress_counter.h"
#include "hud/objective/summary_star.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "services/constants.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_burst.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"

#include <algorithm>

namespace {

// The phone's bar is narrower, to be shown at full size on its stage.
constexpr PerDevice<double> CAP_X{.phone = 290, .tablet = 370};
constexpr double CAP_SCALE = 1.1;

constexpr double STAR_PITCH = 80;
constexpr double STAR_ROW_X = 10;
constexpr double STAR_SCALE = 0.6;
constexpr double RELEASED_STAR_Y = 120;

constexpr int LONG_TEXT = 25;
constexpr double SHORT_TEXT_SIZE = 32;
constexpr double LONG_TEXT_SIZE = 28;
constexpr double CROWDED_TEXT_SIZE = 26;
constexpr PerDevice<double> MAX_TEXT_WIDTH{.phone = 540, .tablet = 700};
constexpr PerDevice<double> CROWDED_WIDTH{.phone = 470, .tablet = 610};
constexpr double TEXT_MARGIN = 10;
constexpr double TEXT_Y = -3;
// Of the icons, above the description's middle.
constexpr double ICON_RISE = 2;
constexpr double COMPLETION_TEXT_Y = -5;
constexpr double PHONE_COMPLETION_INSET = 40;

constexpr double LIVE_FILL_TIME = 0.3;
constexpr double SILENT_FILL = 0.05;

// Gives an empty text when the level has no definitions; buildDescription then centres the
// description alone, as it does for an objective that is not the main one.
std::string describeLimit(const std::string& chapterId, int level) {
    const LevelDefinitions* definitions = Game::saveManager().getLevelDefinitions(books::levelId(chapterId, level));
    if (!definitions)
        return {};
    const ChapterLevel& limits = definitions->chapterLevel;
    return limits.isMoveBased() ? upperPhrase("inMoves", limits.moves) : upperPhrase("inSeconds", limits.time);
}

} // namespace

SummaryObjective::SummaryObjective(const std::string& chapterId, int level, const ObjectiveItem& objective,
                                   bool showStars)
    : m_objective(objective), m_showStars(showStars), m_content(add<Sprite>()) {
    // The order matters: the description is laid out by the fill area that buildBar measures, and
    // the icons by the description's final width.
    buildBar();
    buildStars();
    buildDescription(objective.mainObjective ? describeLimit(chapterId, level) : "");
    addIcons();
}

SummaryObjective* SummaryObjective::forRunningLevel(Object& owner, const ObjectiveItem& objective, bool showStars) {
    return owner.make<SummaryObjective>(appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr(""),
                                        appBroadcast(events::ChapterState::GET_CHAPTER_LEVEL).valueOr(0), objective,
                                        showStars);
}

void SummaryObjective::buildBar() {
    const Image* background = addPicture(*m_content, "MainObjectiveBar");
    m_barSize = {background->width(), background->height()};

    // The strip is drawn at full size inside a window, and only the window's clip changes, so the
    // picture is uncovered from the left and not stretched.
    m_fillWindow = m_content->add<Sprite>();
    m_fillArea = addPicture(*m_fillWindow, "objective_background_fill")->bounds();
    showFill(0);

    m_glow = m_content->add<Quad>(m_fillArea.width, m_fillArea.height);
    m_glow->centerPivot();
    m_glow->alpha = 0;

    for (const auto& [texture, capX] : {std::pair{"bonusTimerRightEnd", -*CAP_X}, {"bonusTimerLeftEnd", *CAP_X}}) {
        Image* cap = addPicture(*m_content, texture);
        cap->setScale(CAP_SCALE);
        cap->x = capX;
    }
}

void SummaryObjective::buildStars() {
    const int count = m_objective.stars;
    for (int i = 0; i < count; ++i) {
        // The row is centred on STAR_ROW_X: three stars stand at -70, 10 and 90, two at -30 and
        // 50. Dividing by 2.0 keeps the half step that an even count needs.
        auto* star = m_content->add<SummaryStar>(SummaryStar::Settings{
            .active = false,
            .position = {STAR_ROW_X + STAR_PITCH * (i - (count - 1) / 2.0), 0},
            .scale = STAR_SCALE,
            .glowOnShow = false,
            .last = i == count - 1,
        });
        star->visible = false;
        // Passes the turn on: each star, when it calls this, sets off the next one.
        star->releaseNext = [this] { animStars(); };
        m_stars.push_back(star);
    }
}

void SummaryObjective::buildDescription(const std::string& limit) {
    const std::string text = describeObjective(m_objective);
    const TextFieldStyle lettering = Styles::mainObjective.withSpacing(0, 0).withSize(
        utf8::length(text) > LONG_TEXT ? LONG_TEXT_SIZE : SHORT_TEXT_SIZE);
    m_description = m_content->add<TextField>(text, lettering)->autoSized(AutoSize::NONE);
    // A margin only for a text that fits; a wider one is shrunk into the widest box.
    const double measured = m_description->width();
    m_description->setWidth(measured < *MAX_TEXT_WIDTH ? measured + TEXT_MARGIN : *MAX_TEXT_WIDTH);
    if (limit.empty()) {
        m_description->centeredAt(0, TEXT_Y);
        return;
    }

    // The two lines share the fill strip's height about its middle.
    const int quarter = static_cast<int>(m_fillArea.height) / 4;
    // For a strip 48 high, a quarter is 12, so the description sits at -14 and the limit at 9.
    m_description->centeredAt(0, -(quarter + 2));
    const TextFieldStyle style{.size = 20, .nativeFilters = {DropShadowFilter{.distance = 2, .blurX = 2, .blurY = 2}}};
    m_limitLine = m_content->add<TextField>(300, 50, limit, style)->centeredAt(0, quarter - 3);
}

void SummaryObjective::addIcons() {
    if (m_objective.icon.empty() || !Game::assets().hasTexture(m_objective.icon))
        return;
    m_icons = m_content->add<Sprite>();
    const double iconWidth = Game::assets().getTexture(m_objective.icon).width();
    // Half the text, half an icon and the margin: a text 300 wide with icons of 40 puts them 180
    // to either side of the middle.
    const double reach = (m_description->width() + iconWidth) / 2 + TEXT_MARGIN;
    for (const double iconX : {-reach, reach})
        addPicture(*m_icons, m_objective.icon)->setPosition(iconX, m_description->y - ICON_RISE);
    // Only the lettering shrinks here. The box keeps its width, so the icons placed by it stay
    // right.
    if (m_description->width() + iconWidth >= *CROWDED_WIDTH)
        m_description->setFontSize(CROWDED_TEXT_SIZE);
}

void SummaryObjective::toggleProgressField(bool show) {
    // Removed in either case, so that showing it twice does not leave two badges on the bar.
    m_counter.destroy();
    if (!show || !ProgressCounter::suits(m_objective))
        return;
    m_counter = m_content->add<ProgressCounter>(m_objective);
    m_counter->y = -m_fillArea.height;
}

double SummaryObjective::progress() const {
    // Without a target there is nothing to divide by, so the done flag alone decides between empty
    // and full.
    if (m_objective.value <= 0)
        return m_objective.done ? 1 : 0;
    return std::clamp(static_cast<double>(m_objective.valueDone) / m_objective.value, 0.0, 1.0);
}

void SummaryObjective::raise() {
    if (parent())
        parent()->addChild(this);
}

// Records the share as well as drawing it, since the next fillTo starts from what is shown.
void SummaryObjective::showFill(double share) {
    m_shownFill = share;
    m_fillWindow->clipRect = Rect{m_fillArea.x, m_fillArea.y, m_fillArea.width * share, m_fillArea.height};
}

Tween& SummaryObjective::fillTo(double share, double seconds) {
    // A fill stopped at 0.3 on its way to 0.5 goes on from 0.3, with no jump. The new tween is
    // handed back so that the caller can add easing or a completion step.
    m_fillTween.destroy();
    Tween& fill = tween(defaultJuggler(), this, seconds)
                      .animate([this] { return m_shownFill; }, [this](double shown) { showFill(shown); }, share);
    m_fillTween = fill;
    return fill;
}

void SummaryObjective::liveUpdate() {
    addAppListener(events::Game::UPDATE, &SummaryObjective::followProgress);
}

void SummaryObjective::stopLiveUpdate() {
    removeAppListener(events::Game::UPDATE);
}

void SummaryObjective::followProgress() {
    const double ratio = progress();
    if (ratio < 1) {
        raise();
        // Updates come even when nothing has changed. Starting the fill only for a new ratio keeps
        // them from restarting it over and over.
        if (std::exchange(m_lastLiveRatio, ratio) != ratio)
            fillTo(ratio, LIVE_FILL_TIME).ease(Ease::OUT);
        return;
    }
    // Listening ends before the celebration, so that later updates cannot set it off again.
    stopLiveUpdate();
    m_completed = true;
    objectiveComplete();
    completed.emit();
}

void SummaryObjective::startCheck() {
    raise();
    const double ratio = progress();
    // Once completed, an objective stays so, even if its progress now reads lower.
    m_completed = m_completed || ratio >= 1;
    if (ratio > SILENT_FILL)
        Game::soundManager().playSfx(QVRSoundManager::SFX_GENERIC_BAR_FILL);

    // The time grows with the share, so bars fill at much the same speed. The extra 0.1 leaves
    // even an empty bar a tween to finish, and it is that finish which hands over to the next
    // objective.
    fillTo(ratio, FILL_TIME * ratio + 0.1).onComplete([this] {
        if (m_completed)
            objectiveComplete();
        else
            appBroadcast(events::SummaryObjectives::PROCESS_NEXT_OBJECTIVE);
    });
}

void SummaryObjective::simpleUpdate() {
    if (m_completed)
        return;
    // Set at once, although the words come only after the fill, so that a second call in between
    // returns early. This path flies no stars and does not ask for the next objective.
    m_completed = progress() >= 1;
    Tween& fill = fillTo(progress(), FILL_TIME);
    if (!m_completed)
        return;

    fill.onComplete([this] {
        // Only the icons give way to the words here.
        TextField* text = showCompletionText(false);
        auto* steps = make<TweenStack>();
        steps->append(text, 0.3).fadeTo(1).scaleTo(1.15).ease(Ease::OUT);
        steps->append(text, 0.8).scaleTo(1).ease(Ease::OUT);
        steps->animate();
    });
}

// Changes only what is shown; neither the progress nor the completed flag is touched.
void SummaryObjective::fillBar() {
    fillTo(1, FILL_TIME);
    Game::soundManager().playSfx(QVRSoundManager::SFX_GENERIC_BAR_FILL);
}

// Starts its effects together on the default clock and does not wait for them. When there are
// stars to fly, they go instead of the request for the next objective, which is then not sent from
// here.
void SummaryObjective::objectiveComplete() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_OBJECTIVE_COMPLETE);
    Juggler& clock = defaultJuggler();

    Image* glare = addPicture(*m_content, "round_complete0002");
    glare->setScale(5);
    tween(clock, glare, 0.4).fadeTo(0).ease(Ease::IN).onComplete([glare] { glare->destroy(); });

    m_content->setScale(1.2);
    tween(clock, m_content, 0.8).scaleTo(1).ease(Ease::OUT);
    m_content->add<FxBurst>(Point{}, "particle_fx_starPopWideObjective", "particle_star_white", 0.2);

    auto* flash = make<TweenStack>();
    flash->append(m_glow, 0.2).fadeTo(1);
    flash->append(m_glow, 0.8).fadeTo(0).ease(Ease::OUT);
    flash->animate();

    tween(clock, showCompletionText(true), 0.7).fadeTo(1).ease(Ease::OUT);

    // Without stars to fly, the next objective would wait for ever.
    if (m_showStars && !m_stars.empty())
        animStars();
    else
        appBroadcast(events::SummaryObjectives::PROCESS_NEXT_OBJECTIVE);
}

// The text comes back fully transparent, so the caller has to fade it in. The description and the
// fill are only hidden, while the icons, and the limit line if asked, are destroyed.
TextField* SummaryObjective::showCompletionText(bool withoutLimit) {
    m_icons.destroy();
    if (withoutLimit)
        m_limitLine.destroy();
    m_description->visible = false;
    m_fillWindow->visible = false;

    // The phone's narrower bar leaves a long phrase no room between its caps, so there the words keep clear of them.
    const double width = Constants::isPhone() ? 2 * (*CAP_X - PHONE_COMPLETION_INSET) : m_barSize.x;
    auto* text =
        m_content->add<TextField>(width, m_barSize.y, upperPhrase("objectiveComplete"), Styles::smallBlueGreen48);
    text->centeredAt(0, COMPLETION_TEXT_Y)->alpha = 0;
    return text;
}

void SummaryObjective::animStars(bool simple) {
    // Picks the first star not yet activated, so they leave in row order, and a call after the
    // last one does nothing.
    const auto next = std::ranges::find(m_stars, false, &SummaryStar::isActived);
    if (next == m_stars.end())
        return;

    SummaryStar* star = *next;
    star->visible = true;
    star->alpha = 0;
    if (simple)
        star->activeSimpleFX();
    else
        star->activeFX();
    // The star drops well below the bar, so the bar is brought to the front to keep its neighbours
    // from covering it.
    raise();
    tween(defaultJuggler(), star, 0.4).fadeTo(1).yTo(RELEASED_STAR_Y).ease(Ease::OUT_BOUNCE);
}
