#include "engine/animation/juggler.h"

#include "engine/animation/tween.h"
#include "engine/lifetime/run_wide.h"

#include <algorithm>

namespace {

Tween* asTweenOf(Object* object, const Object* target) {
    auto* tween = dynamic_cast<Tween*>(object);
    return tween && tween->target() == target ? tween : nullptr;
}

} // namespace

DelayedCall::DelayedCall(double delay, Callback function) : m_remaining(delay), m_function(std::move(function)) {}

void DelayedCall::advanceTime(double seconds) {
    m_remaining -= seconds;
    if (m_remaining > TIME_EPSILON)
        return;
    destroy();
    if (m_function)
        m_function();
}

void Juggler::addEntry(Object& object, Animatable& animatable) {
    if (!contains(&object))
        m_entries.push_back({&object, &animatable});
}

void Juggler::remove(const Object* object) {
    for (Entry& entry : m_entries)
        if (entry.object.get() == object)
            entry.object = nullptr;
}

bool Juggler::contains(const Object* object) const {
    return object && std::any_of(m_entries.begin(), m_entries.end(),
                                 [object](const Entry& entry) { return entry.object.get() == object; });
}

Tween& Juggler::tween(Object* owner, Object* target, double seconds) {
    Tween* tween = owner->make<Tween>(target, seconds);
    m_entries.push_back({tween, tween});
    return *tween;
}

void Juggler::removeTweens(const Object* target) {
    for (const Entry& entry : m_entries)
        if (Tween* tween = asTweenOf(entry.object, target))
            tween->destroy();
}

bool Juggler::containsTweens(const Object* target) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [target](const Entry& entry) { return asTweenOf(entry.object, target); });
}

DelayedCall* Juggler::delayCall(Object* owner, double seconds, Callback function) {
    DelayedCall* call = owner->make<DelayedCall>(seconds, std::move(function));
    m_entries.push_back({call, call});
    return call;
}

void Juggler::purge() {
    for (Entry& entry : m_entries) {
        Object* object = std::exchange(entry.object, nullptr);
        if (dynamic_cast<Tween*>(object) || dynamic_cast<DelayedCall*>(object))
            object->destroy();
    }
}

void Juggler::advanceTime(double seconds) {
    m_elapsed += seconds;
    ++m_advancing;
    // By index, and only as far as the list went at the start: callbacks append to it.
    for (size_t i = 0, count = m_entries.size(); i < count; ++i)
        if (m_entries[i].object)
            m_entries[i].animatable->advanceTime(seconds);
    if (--m_advancing == 0)
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.object; });
}

Juggler& defaultJuggler() {
    static RunWide<Juggler> s_juggler;
    return *s_juggler;
}
