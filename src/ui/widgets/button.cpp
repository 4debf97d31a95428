/*
 * Turns touches and hovering into changes of scale and a call of the callback. A press shrinks the
 * button at once, and its end restores the scale before calling back, while hovering grows it
 * through a tween. Both ways of scaling first drop the running tween, so that it cannot overwrite
 * the newer scale.
 */
#include "ui/widgets/button.h"

#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr double HOVER_TIME = 0.1;

} // namespace

Button::Button(Callback callback, const Feel& feel) : m_callback(std::move(callback)), m_feel(feel) {
    jumpToScale(1);
    touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
}

// A button disabled while held stays pressed until a press ends on it again.
void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
}

void Button::setBaseScale(double scale) {
    m_baseScale = scale;
    jumpToScale(1);
}

void Button::onTouch(const Touch& touch) {
    if (!m_enabled || !m_callback)
        return;
    if (touch.began())
        touchStarted();
    else if (touch.ended())
        touchStopped();
}

void Button::touchStarted() {
    m_held = true;
    jumpToScale(1 - m_feel.give);
}

void Button::touchStopped() {
    m_held = false;
    jumpToScale(1);
    if (m_feel.clicks)
        Game::soundManager().playSfx(QVRSoundManager::SFX_BUTTON_PRESS);
    // A copy, since the callback may give the button another.
    const Callback callback = m_callback;
    // This stays the last statement: the button may be gone once it returns.
    callback();
}

void Button::onMouseRollOver(Point position) {
    if (!m_enabled || m_held)
        return;
    IToolTip::onMouseRollOver(position);
    growToScale(1 + m_feel.give);
}

void Button::onMouseRollOut(Point position) {
    IToolTip::onMouseRollOut(position);
    growToScale(1);
}

Point Button::scaleAt(double factor) const {
    // Mirroring flips x alone: a base of 2 and a factor of 0.9 give (-1.8, 1.8).
    return Point{m_feel.mirrored ? -1 : 1, 1} * (m_baseScale * factor);
}

void Button::jumpToScale(double factor) {
    m_growing.destroy();
    scaleX = scaleAt(factor).x;
    scaleY = scaleAt(factor).y;
}

void Button::growToScale(double factor) {
    m_growing.destroy();
    m_growing = tween(defaultJuggler(), this, HOVER_TIME).scaleTo(scaleAt(factor).x, scaleAt(factor).y);
}
