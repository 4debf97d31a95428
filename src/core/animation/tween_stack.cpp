#include "core/animation/tween_stack.h"

Tween& TweenStack::append(Object* target, double seconds) {
    return *m_tweens.emplace_back(make<Tween>(target, seconds)).get();
}

void TweenStack::purge() {
    destroyOwned();
    onComplete = nullptr;
    m_tweens.clear();
    m_next = 0;
    ++m_purges;
}

double TweenStack::totalTime() const {
    double total = 0;
    for (const Tween* tween : m_tweens)
        if (tween)
            total += tween->delay() + tween->totalTime();
    return total;
}

void TweenStack::playNext() {
    while (m_next < m_tweens.size()) {
        Tween* tween = m_tweens[m_next++];
        if (!tween || !tween->target())
            continue;
        tween->onComplete([this, own = tween->completion(), purges = m_purges] {
            if (own)
                own();
            if (!destroyed() && purges == m_purges)
                playNext();
        });
        m_juggler.add(tween);
        return;
    }
    if (const Callback completion = std::exchange(onComplete, nullptr))
        completion();
}
