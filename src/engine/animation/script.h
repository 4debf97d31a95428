#pragma once

#include "engine/animation/tween.h"
#include "engine/lifetime/signal.h"

#include <coroutine>

// Things that a script can wait for, besides a tween, a Signal<> and another script.
struct Pause {
    Juggler& clock;
    double seconds;
};
struct Gone {
    Life life;
};

// Until an object has been destroyed; at once if it already is.
inline Gone gone(const Object* object) {
    return {object ? object->life() : Life{}};
}

// A scene written as one function, from top to bottom, in place of a chain of callbacks:
//
//     Script knock(Door& door) {
//         co_await clock.tween(&door, &door, 0.2).scaleTo(1.1);
//         co_await Pause{clock, 0.5};
//         co_await door.opened;
//     }
//
// It does nothing until it is run or awaited, and is dropped where it stands when its owner ends. A tween that is
// cancelled never lets its script go on. A script's arguments must outlast it, so a lambda that captures cannot be one.
class [[nodiscard]] Script {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Script(Script&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    ~Script();

    // Runs up to its first wait. Destroying the returned object stops the script; it destroys itself at the end.
    Object* run(Object& owner, Callback onEnd = nullptr) &&;

    // Arranges for the script to go on when something has happened.
    struct Waiter {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    struct Nested {
        Coroutine inner;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Coroutine outer) const;
        void await_resume() const {}
    };

    struct End {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Script get_return_object() { return Script(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        End final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const { throw; }

        // A tween's own completion still runs, and first. One that has already finished is no wait.
        Waiter await_transform(Tween& tween) { return await_transform(Handle<Tween>(&tween)); }
        Waiter await_transform(Handle<Tween> tween);
        Waiter await_transform(Pause pause);
        Waiter await_transform(Gone object);
        Waiter await_transform(Signal<>& signal);
        Nested await_transform(Script&& inner) const { return {inner.m_coroutine}; }

        Callback resumer();

        Object* runner = nullptr;
        // What follows the end: the script that waits for this one, or else the callback.
        Coroutine outer;
        Callback onEnd;
    };

private:
    explicit Script(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};
