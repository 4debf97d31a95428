/*
 * Advances a fractional playhead, counted in frames, and shows the frame at its whole part.
 * Setting a frame moves the playhead too, whereas playing calls show() alone and so keeps the
 * fraction.
 */
#include "engine/display/movie_clip.h"

#include <algorithm>
#include <cmath>

MovieClip::MovieClip(Textures frames, double fps, Point pivot)
    : Image(frames.empty() ? Texture{} : frames.front()), m_frames(std::move(frames)), m_fps(fps) {
    // A missing run has been reported by its store. One empty frame lets the game go on.
    if (m_frames.empty())
        m_frames.emplace_back();
    setPivot(pivot.x, pivot.y);
}

void MovieClip::setCurrentFrame(int frame) {
    show(frame);
    m_playhead = m_frame;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying())
        return;
    m_playhead += seconds * m_fps + TIME_EPSILON;
    const bool passEnded = m_playhead >= numFrames();
    // The overshoot carries into the next pass: 10.4 of 10 frames becomes 0.4.
    if (passEnded && loop)
        m_playhead = std::fmod(m_playhead, numFrames());
    // Without looping the playhead stays past the end, show() holds the last frame, and
    // isPlaying() then stops further calls.
    show(static_cast<int>(m_playhead));
    if (passEnded)
        completed.emit();
}

void MovieClip::show(int frame) {
    frame = std::clamp(frame, 0, lastFrame());
    if (std::exchange(m_frame, frame) != frame)
        setTexture(m_frames[frame]);
}
