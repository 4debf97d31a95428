#include "summary/lose/spent_counters.h"

#include "core/pellar_utils.h"
#include "engine/text/text_field.h"
#include "ui/stage/scenery.h"

#include <cmath>

using PellarUtils::toRadian;

namespace {

constexpr double HALF_OVERLAP = 7;
constexpr double HALF_TRAVEL = 30;

constexpr double HOURGLASS_Y = -20;
// Degrees. The pictures stand upright at ROTATION.
constexpr double ROTATION = -19.5;
constexpr double SHAKE = 34;
constexpr double WOBBLE[] = {-26, -5, -26, ROTATION};
constexpr Point LID_HINGE{120, 70};

} // namespace

Tween& ILoseScreenAnimationObject::move(Object* target, double seconds) {
    return tween(Level::juggler(), target, seconds);
}

void ILoseScreenAnimationObject::start() {
    play(entrance());
}

void ILoseScreenAnimationObject::open() {
    play(opening());
}

void ILoseScreenAnimationObject::play(Script step) {
    m_playing.destroy();
    m_playing = std::move(step).run(*this);
}

MovesAnimations::MovesAnimations(int moveLimit)
    : m_top(addChild(scenery::image(*this, "extraMovesTop"))),
      m_bottom(addChild(scenery::image(*this, "extraMovesBottom"))) {
    m_top->pivotY = m_top->height() - HALF_OVERLAP;
    m_bottom->pivotY = HALF_OVERLAP;
    const TextFieldStyle style{.size = 38,
                               .nativeFilters = {DropShadowFilter{.distance = 2, .angle = 90, .blurX = 2, .blurY = 2}}};
    m_text = add<TextField>(200, 100, "0/" + std::to_string(moveLimit), style)->centeredAt(0, 0);
    m_text->visible = false;
    alpha = 0;
}

void MovesAnimations::part(double share) {
    m_bottom->y = HALF_TRAVEL * share;
    m_top->y = -m_bottom->y;
}

Script MovesAnimations::entrance() {
    alpha = 0;
    m_text->visible = false;
    setPosition(0, 0);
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
    co_await move(this, 0.3).ease(Ease::OUT).onProgress([this](double progress) { part(progress); });
}

HourGlassAnimation::HourGlassAnimation() : m_closed(addPart("hourGlass")) {
    y = HOURGLASS_Y;
    alpha = 0;
}

Image* HourGlassAnimation::addPart(std::string_view name, std::optional<Point> pivot) {
    Image* image = m_glassware->addChild(scenery::image(*this, name, pivot));
    image->rotation = toRadian(ROTATION);
    return image;
}

void HourGlassAnimation::showClosed() {
    for (Image* part : std::exchange(m_opened, {}))
        part->destroy();
    m_closed->visible = true;
    m_glassware->setPosition(0, 0);
    m_glassware->rotation = 0;
}

Script HourGlassAnimation::entrance() {
    showClosed();
    alpha = 0;
    m_glassware->setScale(0.37);
    co_await move(m_glassware, 0.15).scaleTo(1.09).animate(alpha, 1).ease(Ease::OUT);
    co_await move(m_glassware, 0.1).scaleTo(1);
    co_await move(m_glassware, 0.1).rotateTo(toRadian(SHAKE)).ease(Ease::OUT);
    co_await move(m_glassware, 0.15).rotateTo(toRadian(-SHAKE)).ease(Ease::OUT);
    co_await move(m_glassware, 0.15).rotateTo(toRadian(SHAKE)).ease(Ease::OUT);
    co_await move(m_glassware, 0.1).rotateTo(0).ease(Ease::OUT);
}

Script HourGlassAnimation::opening() {
    co_await move(m_glassware, 0.5).rotateTo(toRadian(-33)).scaleTo(0.82).ease(Ease::OUT);

    m_closed->visible = false;
    Image* glass = addPart("hourGlassOpen");
    Image* lid = addPart("hourGlassTop", LID_HINGE);
    m_opened = {glass, lid};
    lid->setPosition(61, 45 - std::floor(glass->height() / 2));
    co_await move(lid, 0.1).rotateTo(toRadian(29));

    lid->visible = false;
    Image* underside = addPart("hourGlassTopUnder", LID_HINGE);
    m_opened.push_back(underside);
    underside->setPosition(lid->position());
    underside->rotation = lid->rotation;
    co_await move(underside, 0.1).rotateTo(toRadian(55)).xTo(lid->x + 15);

    for (const double degrees : WOBBLE)
        co_await move(glass, 0.05).rotateTo(toRadian(degrees));
}
