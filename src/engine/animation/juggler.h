#pragma once

#include "engine/animation/animatable.h"
#include "engine/lifetime/object.h"

#include <vector>

class Tween;

// A function waiting on a clock. Destroying it cancels the call; a handle to it is empty from the moment it runs.
class DelayedCall : public Object, public Animatable {
public:
    DelayedCall(double delay, Callback function);
    void advanceTime(double seconds) override;

private:
    double m_remaining;
    Callback m_function;
};

// While the completion of a tween or delayed call runs: how long before the end of its clock's advance it ended.
// What that completion starts on the same clock starts at that moment, and so is advanced by that much at once.
class FinishedEarly {
public:
    explicit FinishedEarly(double seconds);
    FinishedEarly(const FinishedEarly&) = delete;
    ~FinishedEarly();

    static double seconds();

private:
    double m_outer;
};

// While the game steps one frame. Several clocks advance in a frame, one after another, and what one of them starts on
// another begins at the moment that the first has reached: the time of the frame has passed for it already.
class FrameInProgress {
public:
    FrameInProgress();
    FrameInProgress(const FrameInProgress&) = delete;
    ~FrameInProgress();

    // Each frame has its own number; 0 between frames.
    static long number();
};

// An animation clock: it advances what was added to it, in the order added. It may be changed or purged while it
// advances. What is added then starts with the next advance, unless a completion added it (see FinishedEarly):
// that runs on for the rest of this one. What another clock's completion adds during a frame, before this clock
// advances in it, starts with the next frame. Destroyed objects drop off by themselves.
class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    virtual ~Juggler() = default;

    // Adding something that is already on the clock changes nothing.
    template <class T>
    void add(T* object) {
        addEntry(*object, *object);
    }
    // The object keeps its progress, and may rejoin this clock or another.
    void remove(const Object* object);
    bool contains(const Object* object) const;

    // Starts a tween of `target` that ends with its owner or its target, whichever goes first.
    Tween& tween(Object* owner, Object* target, double seconds);
    // Cancels the target's tweens on this clock, without their callbacks.
    void removeTweens(const Object* target);
    bool containsTweens(const Object* target) const;

    DelayedCall* delayCall(Object* owner, double seconds, Callback function);

    // Takes everything off. Tweens and delayed calls are cancelled for good.
    void purge();

    virtual void advanceTime(double seconds);
    double elapsedTime() const { return m_elapsed; }

private:
    struct Entry {
        Handle<Object> object;
        Animatable* animatable;
        // Of the present advance, still to be given to what a completion started.
        double rest = 0;
        // Added in this frame by another clock's completion, and so not advanced until the next frame.
        long frameAdded = 0;
    };

    // Of what is added now. The rest counts only for what a completion on this clock adds.
    Entry entryFor(Object& object, Animatable& animatable, double seconds) const;

    void addEntry(Object& object, Animatable& animatable);
    double restFor(double seconds) const;

    std::vector<Entry> m_entries;
    double m_elapsed = 0;
    int m_advancing = 0;
};

// Advanced on every frame, also while a level is paused, and purged at every change of screen.
Juggler& defaultJuggler();
