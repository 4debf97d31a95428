/*
 * Animates the two counters of the lose summary, moves or time, as scripts that replace one
 * another. The base class runs one step at a time: play stops the current one, makes a new owner
 * object for it and runs the script there, so destroying that object ends the step. The subclasses
 * build their pictures in awake and supply an entrance and an opening. The hourglass also queues
 * tweens in a chain outside that owner, which its own stop has to clear.
 */
#include "summary/lose/spent_counters.h"

#include "core/animation/tween_stack.h"
#include "core/pellar_utils.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "models/level/level_definitions.h"
#include "ui/stage/scenery.h"

#include <cmath>

using PellarUtils::toRadian;

namespace {

// Of each half, beyond the middle line that they share when shut.
constexpr double HALF_OVERLAP = 7;
constexpr double HALF_TRAVEL = 30;

// Degrees for the open glass, one swing after another. The last is the upright angle, so the
// wobble ends at rest.
constexpr double WOBBLE[] = {-26, -5, -26, HourGlassAnimation::ROTATION};
// Shared by the lid and its underside, so that one can take the other's place at the same position
// and angle without a jump.
constexpr Point LID_HINGE{120, 70};

} // namespace

Tween& ILoseScreenAnimationObject::move(Object* target, double seconds) {
    return Level::juggler().tween(m_step.get(), target, seconds);
}

void ILoseScreenAnimationObject::start() {
    play(entrance());
}

void ILoseScreenAnimationObject::open() {
    play(opening());
}

void ILoseScreenAnimationObject::stop() {
    m_step.destroy();
}

// The new owner must be in place before the script runs, because move gives each tween to whatever
// m_step holds.
void ILoseScreenAnimationObject::play(Script step) {
    stop();
    m_step = make<Object>();
    std::move(step).run(*m_step);
}

void MovesAnimations::awake() {
    ILoseScreenAnimationObject::awake();
    const int moveLimit = appBroadcast(events::ChapterState::GET_CHAPTER_DEFINITIONS).orNull()->moves;
    m_top = addChild(scenery::image(*this, "extraMovesTop"));
    // With the pivot 7 short of the inner edge, a half at y 0 reaches 7 past the middle. A top 50
    // high has its pivot at 43.
    m_top->pivotY = m_top->height() - HALF_OVERLAP;
    m_bottom = addChild(scenery::image(*this, "extraMovesBottom"));
    m_bottom->pivotY = HALF_OVERLAP;
    const TextFieldStyle style{.size = 38,
                               .nativeFilters = {DropShadowFilter{.distance = 2, .angle = 90, .blurX = 2, .blurY = 2}}};
    m_text = add<TextField>(200, 100, "0/" + std::to_string(moveLimit), style)->centeredAt(0, 0);
}

// 0 is shut and 1 is fully apart: at 0.5 the bottom stands at 15 and the top at -15.
void MovesAnimations::part(double share) {
    m_bottom->y = HALF_TRAVEL * share;
    m_top->y = -m_bottom->y;
}

// Sets anew the values that it animates, since the step before may have been stopped anywhere. The
// text stays hidden until the halves have met.
Script MovesAnimations::entrance() {
    setPosition(POSITION);
    m_text->visible = false;
    alpha = 0;
    setScale(0.513);
    rotation = toRadian(-90);
    co_await move(this, 0.25).fadeTo(1).scaleTo(1).rotateTo(0).ease(Ease::OUT).onProgress([this](double progress) {
        part(1 - progress);
    });
    m_text->visible = true;
    m_text->setScale(1.6);
    co_await move(m_text, 0.2).scaleTo(1).ease(Ease::OUT);
}

Script MovesAnimations::opening() {
    // This tween moves nothing itself. It only supplies the progress that parts the halves.
    co_await move(this, 0.3).ease(Ease::OUT).onProgress([this](double progress) { part(progress); });
}

void HourGlassAnimation::awake() {
    ILoseScreenAnimationObject::awake();
    m_chain = make<TweenStack>(Level::juggler());
    m_glassware = add<Sprite>();
    m_closed = addPart("hourGlass");
    m_open = addPart("hourGlassOpen");
    m_lid = addPart("hourGlassTop", LID_HINGE);
    m_underside = addPart("hourGlassTopUnder", LID_HINGE);
}

Image* HourGlassAnimation::addPart(std::string_view name, std::optional<Point> pivot) {
    Image* image = m_glassware->addChild(scenery::image(*this, name, pivot));
    image->rotation = toRadian(ROTATION);
    return image;
}

// The chained tweens do not belong to the step, so without the purge a stopped swing or wobble
// would run on into the next step.
void HourGlassAnimation::stop() {
    ILoseScreenAnimationObject::stop();
    m_chain->purge();
}

Script HourGlassAnimation::entrance() {
    // An earlier opening leaves other pictures showing, so all are hidden before the closed glass
    // returns.
    for (Image* part : {m_closed, m_open, m_lid, m_underside})
        part->visible = false;
    alpha = 0;
    m_glassware->rotation = 0;
    m_glassware->setPosition(0, 0);
    m_closed->visible = true;

    m_glassware->setScale(0.37);
    co_await move(m_glassware, 0.15).scaleTo(1.09).animate(alpha, 1).ease(Ease::OUT);
    co_await move(m_glassware, 0.1).scaleTo(1);
    co_await move(m_glassware, 0.1).rotateTo(toRadian(SHAKE)).ease(Ease::OUT);
    m_chain->append(m_glassware, 0.15).rotateTo(toRadian(-SHAKE)).ease(Ease::OUT);
    // The chain plays its tweens in turn, from 34 to -34 degrees and back to 34. Awaiting the last
    // one waits for the whole chain.
    Tween& swung = m_chain->append(m_glassware, 0.15).rotateTo(toRadian(SHAKE)).ease(Ease::OUT);
    m_chain->animate();
    co_await swung;
    co_await move(m_glassware, 0.1).rotateTo(0).ease(Ease::OUT);
}

Script HourGlassAnimation::opening() {
    co_await move(m_glassware, 0.5).rotateTo(toRadian(-33)).scaleTo(0.82).ease(Ease::OUT);

    m_closed->visible = false;
    m_open->visible = true;
    m_lid->visible = true;
    // The height is floored to keep whole coordinates: an open glass 201 high puts the lid at 45 -
    // 100 = -55.
    m_lid->setPosition(61, 45 - std::floor(m_open->height() / 2));
    m_lid->rotation = toRadian(ROTATION);
    co_await move(m_lid, 0.1).rotateTo(toRadian(29));

    m_lid->visible = false;
    m_underside->visible = true;
    // The underside takes over where the lid stopped, at 29 degrees, and carries the same turn on
    // to 55.
    m_underside->setPosition(m_lid->position());
    m_underside->rotation = m_lid->rotation;
    co_await move(m_underside, 0.1).rotateTo(toRadian(55)).xTo(m_lid->x + 15);

    Tween* wobbled = nullptr;
    // Ends up pointing at the last wobble, which is the one to await. WOBBLE must not be empty, or
    // there would be nothing to point at.
    for (const double degrees : WOBBLE)
        wobbled = &m_chain->append(m_open, 0.05).rotateTo(toRadian(degrees));
    m_chain->animate();
    co_await *wobbled;
}
