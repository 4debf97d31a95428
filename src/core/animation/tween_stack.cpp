/*
 * Chains tweens: the completion of one calls nextTween, which puts the following one on the clock,
 * and onComplete runs after the last. Tweens are appended and set up first, and then animate
 * starts the chain.
 */
#include "core/animation/tween_stack.h"

Tween& TweenStack::append(Object* target, double seconds) {
    return *m_tweenStack.emplace_back(make<Tween>(target, seconds)).get();
}

void TweenStack::purge() {
    destroyOwned();
    onComplete = nullptr;
    m_tweenStack.clear();
    m_next = 0;
    m_played = 0;
    // Completions wrapped before the purge compare this count and no longer advance the queue.
    ++m_purges;
}

double TweenStack::totalTime() const {
    double total = m_played;
    for (size_t i = m_next; i < m_tweenStack.size(); ++i)
        if (const Tween* tween = m_tweenStack[i])
            total += tween->delay() + tween->totalTime();
    return total;
}

void TweenStack::nextTween() {
    while (m_next < m_tweenStack.size()) {
        Tween* tween = m_tweenStack[m_next++];
        if (!tween || !tween->target())
            continue;
        // The tween's own completion may destroy or purge the stack, so both are checked before
        // going on.
        tween->onComplete([this, own = tween->completion(), purges = m_purges] {
            if (own)
                own();
            if (!destroyed() && purges == m_purges)
                nextTween();
        });
        // A tween is gone once it has played, so its time is kept as it starts.
        m_played += tween->delay() + tween->totalTime();
        m_juggler.add(tween);
        return;
    }
    if (const Callback completion = std::exchange(onComplete, nullptr))
        completion();
}
