/*
 * Drives coroutines by callbacks: a wait for a tween, pause, object or signal hands out a resumer
 * and suspends, and the event calls it later. A nested script borrows the runner of the script
 * awaiting it, so destroying that one object stops the whole chain.
 */
#include "engine/animation/script.h"

namespace {

// Holds a running script, whose frames so go with the runner's memory: never while they execute.
class Runner : public Object {
public:
    explicit Runner(Script script) : m_script(std::move(script)) {}

private:
    Script m_script;
};

} // namespace

Script::~Script() {
    if (m_coroutine)
        m_coroutine.destroy();
}

Object* Script::run(Object& owner, Callback onEnd) && {
    promise_type& promise = m_coroutine.promise();
    promise.onEnd = std::move(onEnd);
    // The promise sits in the coroutine frame, so the reference survives moving the handle. The
    // runner must be set before resumer(), which binds to it.
    promise.runner = owner.make<Runner>(std::move(*this));
    promise.resumer()();
    return promise.runner;
}

std::coroutine_handle<> Script::Nested::await_suspend(Coroutine outer) const {
    inner.promise().runner = outer.promise().runner;
    inner.promise().outer = outer;
    return inner;
}

std::coroutine_handle<> Script::End::await_suspend(Coroutine ended) const noexcept {
    promise_type& promise = ended.promise();
    // A script stopped during its last stretch neither resumes its outer script nor calls onEnd.
    if (promise.runner->destroyed())
        return std::noop_coroutine();
    if (promise.outer)
        return promise.outer;

    promise.runner->destroy();
    if (promise.onEnd)
        promise.onEnd();
    return std::noop_coroutine();
}

Callback Script::promise_type::resumer() {
    return whileAlive(*runner, [coroutine = Coroutine::from_promise(*this)] { coroutine.resume(); });
}

Script::Waiter Script::promise_type::await_transform(Handle<Tween> tween) {
    // Nothing left to play means no wait, but if the runner is destroyed the script suspends here
    // with nothing to resume it.
    if (!tween)
        return {!runner->destroyed()};
    // The old completion is copied into the new one before being replaced, so two scripts can
    // await the same tween.
    tween->onComplete([own = tween->completion(), resume = resumer()] {
        if (own)
            own();
        resume();
    });
    return {false};
}

Script::Waiter Script::promise_type::await_transform(Pause pause) {
    pause.clock.delayCall(runner, pause.seconds, resumer());
    return {false};
}

Script::Waiter Script::promise_type::await_transform(Gone object) {
    if (!object.life.alive())
        return {!runner->destroyed()};
    Tween& watch = defaultJuggler().tween(runner, runner, FRAME_TIME).repeat(Tween::ENDLESS);
    watch.onUpdate([&watch, object, resume = resumer()] {
        if (!object.life.alive()) {
            // Ends the polling first, or the next pass would resume the script again.
            watch.destroy();
            resume();
        }
    });
    return {false};
}

Script::Waiter Script::promise_type::await_transform(Signal<>& signal) {
    Object* subscription = runner->make<Object>();
    signal.connect(subscription, [subscription, resume = resumer()] {
        subscription->destroy();
        resume();
    });
    return {false};
}
