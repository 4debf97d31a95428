/*
 * Plays a list of getter and setter pairs from their start values to their ends. The setters that
 * return the tween only record what to do; the clock's advanceTime then starts it once the delay
 * is used up, applies the eased progress and handles passes and completion. Since callbacks can
 * destroy the tween or its target, stillPlaying() is asked again after them before the properties
 * are touched.
 */
#include "engine/animation/tween.h"

#include "engine/display/movie_clip.h"
#include "platform/log.h"

#include <algorithm>

namespace {

// Keeps an endless tween of no length from spinning within one advance.
constexpr double SHORTEST_PASS = 0.0001;

// Null once the target is gone, and the tween will then never run.
template <class T>
T* targetAs(Object* target) {
    T* typed = dynamic_cast<T*>(target);
    if (target && !typed)
        platform::fatal("a tween was given a property that its target does not have");
    return typed;
}

} // namespace

// The lower limit also keeps advanceTime from dividing by zero.
Tween::Tween(Object* target, double seconds)
    : m_target(target), m_duration(seconds > SHORTEST_PASS ? seconds : SHORTEST_PASS) {}

Tween& Tween::animate(double& number, double end) {
    return animate([&number] { return number; }, [&number](double value) { number = value; }, end);
}

Tween& Tween::animate(Watched<double>& number, double end) {
    return animate([&number] { return static_cast<double>(number); }, [&number](double value) { number = value; }, end);
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double end) {
    // The start of 0 is a placeholder that start() overwrites. Properties are set in the order
    // added.
    m_properties.push_back({std::move(get), std::move(set), 0, end});
    return *this;
}

Tween& Tween::animateField(double DisplayObject::*field, double end) {
    DisplayObject* object = targetAs<DisplayObject>(m_target);
    return object ? animate(object->*field, end) : *this;
}

Tween& Tween::moveTo(double x, double y) {
    return xTo(x).yTo(y);
}

Tween& Tween::xTo(double x) {
    return animateField(&DisplayObject::x, x);
}

Tween& Tween::yTo(double y) {
    return animateField(&DisplayObject::y, y);
}

Tween& Tween::scaleTo(double x, double y) {
    return animateField(&DisplayObject::scaleX, x).animateField(&DisplayObject::scaleY, y);
}

Tween& Tween::rotateTo(double radians) {
    return animateField(&DisplayObject::rotation, radians);
}

Tween& Tween::fadeTo(double alpha) {
    DisplayObject* object = targetAs<DisplayObject>(m_target);
    return object ? animate(object->alpha, alpha) : *this;
}

Tween& Tween::frameTo(int frame) {
    MovieClip* clip = targetAs<MovieClip>(m_target);
    return animate([clip] { return clip->currentFrame(); },
                   [clip](double value) { clip->setCurrentFrame(static_cast<int>(value + TIME_EPSILON)); }, frame);
}

Tween& Tween::ease(Ease shape) {
    m_ease = shape;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Replaces the earlier delay and keeps time already played: delay(0.5) and then delay(0.2)
    // take m_time from 0 to -0.5 to -0.2.
    m_time += std::exchange(m_delay, seconds) - seconds;
    return *this;
}

Tween& Tween::repeat(int passes) {
    m_passesLeft = passes;
    return *this;
}

Tween& Tween::reverse(bool backAndForth) {
    m_reverse = backAndForth;
    return *this;
}

Tween& Tween::onStart(Callback function) {
    m_onStart = std::move(function);
    return *this;
}

Tween& Tween::onUpdate(Callback function) {
    m_onUpdate = std::move(function);
    return *this;
}

Tween& Tween::onProgress(std::function<void(double)> function) {
    // Uses the same slot as onUpdate, so whichever is set later replaces the other.
    return onUpdate([this, function = std::move(function)] { function(m_progress); });
}

Tween& Tween::onComplete(Callback function) {
    m_onComplete = std::move(function);
    return *this;
}

void Tween::advanceTime(double seconds) {
    m_time += seconds;
    if (stillPlaying() && m_time > TIME_EPSILON && !m_started)
        start();

    // One advance may cover several passes. With a duration of 0.2 and three passes, an advance of
    // 0.5 ends two and leaves the third at 0.1, half way.
    while (m_started && stillPlaying()) {
        const bool passEnded = m_time >= m_duration - TIME_EPSILON;
        apply(passEnded ? 1 : m_time / m_duration);
        if (!passEnded || !stillPlaying())
            return;
        if (m_passesLeft == 1) {
            complete();
            return;
        }

        // Three passes count down 3, 2, 1 and complete at 1, while ENDLESS stays at 0.
        m_passesLeft = std::max(m_passesLeft - 1, ENDLESS);
        m_backwards = m_reverse && !m_backwards;
        m_time = m_duration > SHORTEST_PASS ? m_time - m_duration : 0;
        // Without this return the next pass would be applied at once, and a repeating tween would
        // jump back before its end value was ever shown.
        if (m_time <= TIME_EPSILON)
            return;
    }
}

bool Tween::stillPlaying() {
    // Not a mere query: it destroys the tween once the target is gone.
    if (!m_target)
        destroy();
    return !destroyed();
}

void Tween::start() {
    m_started = true;
    // Runs before the start values are read, so it may still set them.
    if (m_onStart)
        m_onStart();
    if (stillPlaying())
        for (Property& property : m_properties)
            property.start = property.get();
}

void Tween::apply(double ratio) {
    m_progress = eased(m_ease, m_backwards ? 1 - ratio : ratio);
    // The end is assigned as it stands, free of rounding. From 10 to 20, a linear backward pass at
    // ratio 0.25 has progress 0.75 and sets 17.5.
    for (const Property& property : m_properties)
        property.set(m_progress == 1 ? property.end : property.start + (property.end - property.start) * m_progress);
    if (m_onUpdate)
        m_onUpdate();
}

void Tween::complete() {
    destroy();
    if (m_onComplete) {
        // The time left over: a duration of 0.3 reached at 0.35 leaves 0.05 for what the callback
        // starts on this clock.
        const FinishedEarly rest(m_time - m_duration);
        m_onComplete();
    }
}
