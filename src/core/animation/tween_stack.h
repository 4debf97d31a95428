#pragma once

#include "engine/animation/tween.h"

// Plays tweens one after another on one clock. No sequence of the game needs a name. Each tween's own completion is
// taken when the stack reaches it, since a tween here is set up after it is appended.
class TweenStack : public Object {
public:
    explicit TweenStack(Juggler& clock = defaultJuggler()) : m_juggler(clock) {}

    // Called once, after the last tween's own completion. Its arguments, onCompleteParams, are its own captures.
    Callback onComplete;

    // Queues a tween, which is to be set up before the stack reaches it.
    Tween& append(Object* target, double seconds);
    void animate() { nextTween(); }
    // Stops where it is and drops the queue and the completion; no callback runs.
    void purge();
    // Of every tween queued since the last purge, played or not, delays included.
    double totalTime() const;

private:
    void nextTween();

    Juggler& m_juggler;
    std::vector<Handle<Tween>> m_tweenStack;
    // One past the playhead: the tween that plays next.
    size_t m_next = 0;
    double m_played = 0;
    int m_purges = 0;
};
