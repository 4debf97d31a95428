/*
 * Plays named reels one at a time by running a tween over the frame index. setAnimation picks a
 * reel with show, works out frames and seconds, and hands them to playFrames, which replaces the
 * running tween. The request stays in m_playback, from which setTimeScale and continuation rebuild
 * what is playing; an empty m_playback marks a stopped frame.
 */
#include "core/animation/multi_animated_component.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>

MovieClip* MultiAnimatedComponent::addAnimation(std::string_view id, MovieClip* animation) {
    // Four frames become five, so a tween from index 0 to 4 spans four frame times.
    animation->addFrame(animation->frameTexture(animation->lastFrame()));
    animation->stop();
    animation->visible = false;
    m_animations[std::string(id)] = animation;
    return addChild(animation);
}

MovieClip* MultiAnimatedComponent::animation(std::string_view id) const {
    const auto found = m_animations.find(id);
    return found == m_animations.end() ? nullptr : found->second;
}

void MultiAnimatedComponent::setAnimation(std::string_view id, Playback playback) {
    if ((id == m_currentAnimation && !playback.range) || !show(id))
        return;

    m_frameRange = playback.range.value_or(FrameRange{0, m_reel->lastFrame()});
    // Frames 0 to 4 at 8 fps take 4 / 8 = 0.5 seconds, or 1 second at time scale 2. A duration
    // given by the caller is scaled too.
    const double natural = std::abs(m_frameRange.end - m_frameRange.start) / m_reel->fps();
    playFrames(m_frameRange.start, m_frameRange.end, playback.duration.value_or(natural) * m_timeScale, playback);
    m_playback = std::move(playback);
}

void MultiAnimatedComponent::restartAnimation(std::string_view id, Playback playback) {
    // Copied because the id may be a view of m_currentAnimation, which is cleared so that
    // setAnimation does not take the animation as already shown.
    const std::string wanted(id);
    m_currentAnimation.clear();
    setAnimation(wanted, std::move(playback));
}

void MultiAnimatedComponent::playThenLoop(std::string_view id, std::string_view next, int repeat) {
    setAnimation(id,
                 {.repeat = repeat, .onComplete = [this, next = std::string(next)] { setAnimation(next, looping()); }});
}

void MultiAnimatedComponent::setAnimationFrame(std::string_view id, int frame) {
    if (!show(id))
        return;
    m_tween.destroy();
    m_playback.reset();
    if (frame >= m_reel->numFrames()) {
        platform::logErrorOnce("[ERROR][MultiAnimatedComponent] Frame " + std::to_string(frame) +
                               "dont exist, animation: " + std::string(id));
        frame = 0;
    }
    m_reel->setCurrentFrame(frame);
}

void MultiAnimatedComponent::addState(std::string_view id, Callback enter) {
    m_states[std::string(id)] = std::move(enter);
}

void MultiAnimatedComponent::setState(std::string_view id) {
    const auto state = m_states.find(id);
    if (state == m_states.end()) {
        platform::logErrorOnce("[ERROR][MultiAnimatedComponent] The state " + std::string(id) + " dont exist");
    } else if (id != m_currentState && !destroyed()) {
        // Recorded before the call, so that the function can itself enter a further state without
        // being overwritten here.
        m_currentState = id;
        state->second();
    }
}

void MultiAnimatedComponent::setTimeScale(double scale) {
    if (std::exchange(m_timeScale, scale) == scale || !m_tween)
        return;

    // Read while the old tween still holds its repeat count, since playFrames destroys that tween.
    m_playback = continuation();
    const int frame = m_reel->currentFrame();
    const auto playRepeats = [this] {
        const int from = m_playback->reverse ? m_frameRange.end : m_frameRange.start;
        const int to = m_playback->reverse ? m_frameRange.start : m_frameRange.end;
        playFrames(from, to, retimedDuration(from, to), *m_playback);
    };
    if (frame == m_frameRange.end) {
        playRepeats();
    } else if (m_playback->repeat == 1) {
        playFrames(frame, m_frameRange.end, retimedDuration(frame, m_frameRange.end), *m_playback);
    } else {
        // Repeating from here would start every pass at this frame. The rest of the pass therefore
        // runs alone, and its completion starts the repeats over the whole range.
        playFrames(frame, m_frameRange.end, retimedDuration(frame, m_frameRange.end), {.onComplete = playRepeats});
        // Set after playFrames, which clears it.
        m_finishingPass = true;
    }
}

std::optional<Playback> MultiAnimatedComponent::continuation() const {
    if (!m_playback)
        return std::nullopt;
    // Range, duration and delay are not carried over. A finished playback has no tween, so it
    // keeps the default of one pass.
    Playback next{.reverse = m_playback->reverse, .onComplete = m_playback->onComplete};
    if (m_tween)
        next.repeat = m_finishingPass ? m_playback->repeat : m_tween->repeatCount();
    return next;
}

// On an unknown id the reel shown before stays, with its tween untouched.
bool MultiAnimatedComponent::show(std::string_view id) {
    MovieClip* reel = animation(id);
    if (!reel) {
        platform::logErrorOnce("no animation was added as \"" + std::string(id) + "\"");
        return false;
    }
    if (m_reel)
        m_reel->visible = false;
    reel->visible = true;
    m_reel = reel;
    m_currentAnimation = id;
    return true;
}

void MultiAnimatedComponent::playFrames(int from, int to, double seconds, const Playback& playback) {
    m_tween.destroy();
    m_finishingPass = false;
    m_reel->setCurrentFrame(from);
    m_tween = tween(m_juggler, m_reel, seconds)
                  .frameTo(to)
                  .delay(playback.delay)
                  .repeat(playback.repeat)
                  .reverse(playback.reverse)
                  .onComplete(playback.onComplete);
}

double MultiAnimatedComponent::retimedDuration(int from, int to) const {
    // From frame 6 to 10 at 10 fps and time scale 2 this gives 0.8 seconds; a single frame at 30
    // fps and scale 1 is raised from 0.033 to 0.067.
    return std::max(std::abs(to - from) / m_reel->fps() * m_timeScale, 1 / FPS);
}

CenterFrameReel::CenterFrameReel(Textures frames, double fps) : MovieClip(std::move(frames), fps) {
    pivotX = pivotY = std::floor(width() / 2);
}

FxGeneric::FxGeneric(MovieClip* animation, Point at, bool destroyAtEnd, Juggler& clock)
    : m_movie(addChild(animation)), m_destroy(destroyAtEnd), m_juggler(clock) {
    setPosition(truncated(at));
}

void FxGeneric::awake() {
    SpriteComponent::awake();
    m_movie->setCurrentFrame(0);
    // An endless tween does not complete, so destroy is reached only after a single pass.
    tween(m_juggler, m_movie, m_movie->totalTime())
        .frameTo(m_movie->lastFrame())
        .repeat(m_destroy ? 1 : Tween::ENDLESS)
        .onComplete([this] { destroy(); });
}
