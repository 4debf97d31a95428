/*
 * Loops a swipe with tweens on the default clock: awake() starts press(), which leads to slide(),
 * then lift(), and then press() again. Each phase hangs on the onComplete of a tween that no other
 * in the phase outlasts, so the two images never get out of step.
 */
#include "ui/effects/fx_arrow_tutorial.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "services/board_geometry.h"
#include "services/game.h"

namespace {

constexpr double PRESS_TIME = FxArrowTutorial::TIMEONE;
constexpr double SLIDE_TIME = FxArrowTutorial::TIMETWO;
constexpr double LIFT_TIME = FxArrowTutorial::TIMETHREE;

// How the hand and the circle under its finger each come and go.
struct Part {
    const char* texture;
    Point pivot;
    double pressDelay;
    double scaleBefore;
    double liftDelay;
    double scaleAfter;
};
// The hand comes in from 0.6 to 1.0 seconds and the circle from 0.8 to 1.2. On the way out the
// circle is gone after 0.5 and the hand after 0.8.
constexpr Part HAND{"tutorialHand", {19, 7}, FxArrowTutorial::DELAY - PRESS_TIME, 1.5, 0.5, 1.5};
constexpr Part CIRCLE{"tutorialCircle", {23, 23}, FxArrowTutorial::DELAY - PRESS_TIME / 2, 0, 0.2, 2};

// "RIGHT" gives 1, 0 and "UP" gives 0, -1, as y grows downwards. An unknown word gives 0, 0.
Point headingOf(std::string_view direction) {
    return {(direction == "RIGHT") - (direction == "LEFT"), (direction == "DOWN") - (direction == "UP")};
}

Image* addPart(Sprite& parent, const Part& part) {
    auto* image = parent.add<Image>(Game::assets().getTexture(part.texture));
    image->setPivot(part.pivot.x, part.pivot.y);
    return image;
}

} // namespace

// The circle is added first, so the hand lies over it.
FxArrowTutorial::FxArrowTutorial(Point at, std::string_view direction)
    : m_direction(direction), m_slide(headingOf(m_direction) * END_POS()), m_circle(addPart(*this, CIRCLE)),
      m_hand(addPart(*this, HAND)) {
    setPosition(at);
}

double FxArrowTutorial::END_POS() {
    return BoardGeometry::TABLE_SHIFT();
}

void FxArrowTutorial::awake() {
    SpriteComponent::awake();
    press();
}

void FxArrowTutorial::press() {
    const auto comeIn = [this](DisplayObject* image, const Part& part) -> Tween& {
        // The last round left both images at the end of the slide, faded and enlarged.
        image->setPosition(START_POS, START_POS);
        image->alpha = 0;
        image->setScale(part.scaleBefore);
        return tween(defaultJuggler(), image, PRESS_TIME)
            .fadeTo(1)
            .scaleTo(1)
            .ease(Ease::OUT_BACK)
            .delay(part.pressDelay);
    };
    comeIn(m_hand, HAND);
    // The circle arrives last, so it starts the slide; in lift() the hand is last and starts the
    // next round.
    comeIn(m_circle, CIRCLE).onComplete([this] { slide(); });
}

void FxArrowTutorial::slide() {
    tween(defaultJuggler(), m_circle, SLIDE_TIME).moveTo(m_slide).ease(Ease::OUT);
    tween(defaultJuggler(), m_hand, SLIDE_TIME).moveTo(m_slide).ease(Ease::OUT).onComplete([this] { lift(); });
}

void FxArrowTutorial::lift() {
    const auto goOut = [this](DisplayObject* image, const Part& part) -> Tween& {
        return tween(defaultJuggler(), image, LIFT_TIME)
            .fadeTo(0)
            .scaleTo(part.scaleAfter)
            .ease(Ease::OUT)
            .delay(part.liftDelay);
    };
    goOut(m_circle, CIRCLE);
    goOut(m_hand, HAND).onComplete([this] { press(); });
}
