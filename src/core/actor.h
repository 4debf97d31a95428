#pragma once

#include "core/events/broadcaster.h"
#include "core/keyed_calls.h"
#include "engine/animation/tween.h"

// Gives an object listeners, tweens and delayed calls in its own name, all of which end with it.
// Components, screens and managers are actors; so is any collaborator of theirs that derives from Actor<>.
template <class Base = Object>
class Actor : public Base {
public:
    using Base::Base;

    // `function` is a lambda or a method of this object. It may take only the first few of the event's arguments.
    // Registering again for the same event replaces the function.
    template <class E, class F>
    void addAppListener(const E& event, F function) {
        Broadcaster::addAppListener(event, this, bound(std::move(function)));
    }
    template <class E>
    void removeAppListener(const E& event) {
        Broadcaster::removeAppListener(event, this);
    }
    template <class E>
    bool hasAppEvent(const E& event) const {
        return Broadcaster::hasAppEvent(event, this);
    }

protected:
    Tween& tween(Juggler& clock, Object* target, double seconds) { return clock.tween(this, target, seconds); }

    // A delayed call without a key. Keep a Handle to it if it may have to be cancelled.
    DelayedCall* after(Juggler& clock, double seconds, Callback function) {
        return clock.delayCall(this, seconds, std::move(function));
    }

    // Calls a method of this object later, on the default clock, in place of its pending call there.
    template <class Method, class... Args>
    void delayCall(Method method, double seconds, Args... args) {
        delayCallCustomJuggler(defaultJuggler(), method, seconds, std::move(args)...);
    }
    template <class Method>
    void killDelayCall(Method method) {
        killDelayCallCustomJuggler(defaultJuggler(), method);
    }

    // On any other clock a pending call of the method is not replaced: both run.
    template <class Method, class... Args>
    void delayCallCustomJuggler(Juggler& clock, Method method, double seconds, Args... args) {
        keyed_calls::schedule(clock, *this, {*this, method}, seconds,
                              [function = bound(method), args...] { function(args...); });
    }
    template <class Method>
    void killDelayCallCustomJuggler(Juggler& clock, Method method) {
        keyed_calls::cancel(clock, {*this, method});
    }

    // Schedules on any clock in place of the pending call.
    template <class Method, class... Args>
    void replaceDelayCall(Juggler& clock, Method method, double seconds, Args... args) {
        killDelayCallCustomJuggler(clock, method);
        delayCallCustomJuggler(clock, method, seconds, std::move(args)...);
    }

private:
    template <class F>
    static F bound(F function) {
        return function;
    }
    template <class R, class Self, class... Args>
    auto bound(R (Self::*method)(Args...)) {
        return [self = static_cast<Self*>(this), method](Args... args) { return (self->*method)(args...); };
    }
    template <class R, class Self, class... Args>
    auto bound(R (Self::*method)(Args...) const) {
        return [self = static_cast<Self*>(this), method](Args... args) { return (self->*method)(args...); };
    }
};
