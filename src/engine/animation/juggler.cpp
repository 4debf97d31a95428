#include "engine/animation/juggler.h"

#include "engine/animation/tween.h"
#include "engine/lifetime/run_wide.h"

#include <algorithm>
#include <optional>

namespace {

Tween* asTweenOf(Object* object, const Object* target) {
    auto* tween = dynamic_cast<Tween*>(object);
    return tween && tween->target() == target ? tween : nullptr;
}

// Always 0 outside a completion: every FinishedEarly puts back what it found.
double s_finishedEarly = 0;

RunWide<long> s_frames{0};
bool s_inFrame = false;
// Clocks in the middle of an advance, this one or others.
int s_clocksAdvancing = 0;

} // namespace

FrameInProgress::FrameInProgress() {
    ++*s_frames;
    s_inFrame = true;
}

FrameInProgress::~FrameInProgress() {
    s_inFrame = false;
}

long FrameInProgress::number() {
    return s_inFrame ? *s_frames : 0;
}

FinishedEarly::FinishedEarly(double seconds) : m_outer(std::exchange(s_finishedEarly, std::max(seconds, 0.0))) {}

FinishedEarly::~FinishedEarly() {
    s_finishedEarly = m_outer;
}

double FinishedEarly::seconds() {
    return s_finishedEarly;
}

DelayedCall::DelayedCall(double delay, Callback function) : m_remaining(delay), m_function(std::move(function)) {}

void DelayedCall::advanceTime(double seconds) {
    m_remaining -= seconds;
    if (m_remaining > TIME_EPSILON)
        return;
    destroy();
    if (m_function) {
        const FinishedEarly rest(-m_remaining);
        m_function();
    }
}

void Juggler::addEntry(Object& object, Animatable& animatable) {
    if (!contains(&object))
        m_entries.push_back(entryFor(object, animatable, FinishedEarly::seconds()));
}

// A step of no length waits for the next advance, so that one which starts itself again cannot hold up the frame.
double Juggler::restFor(double seconds) const {
    return seconds > TIME_EPSILON && m_advancing > 0 ? FinishedEarly::seconds() : 0;
}

Juggler::Entry Juggler::entryFor(Object& object, Animatable& animatable, double rest) const {
    if (m_advancing > 0)
        return {&object, &animatable, rest};
    // A frame tick has the whole frame still ahead of it on this clock, so a walker who steps from his tick keeps pace.
    if (s_clocksAdvancing == 0)
        return {&object, &animatable, 0};
    return {&object, &animatable, 0, FrameInProgress::number()};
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
    m_entries.push_back(entryFor(*tween, *tween, restFor(seconds)));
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
    m_entries.push_back(entryFor(*call, *call, restFor(seconds)));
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
    // Counted back however the advance ends: an error thrown from a callback must not leave every later clock, in the
    // next game of the same process, taken to be inside an advance.
    struct Advancing {
        int& own;
        explicit Advancing(int& count) : own(count) {
            ++own;
            ++s_clocksAdvancing;
        }
        ~Advancing() {
            --own;
            --s_clocksAdvancing;
        }
        Advancing(const Advancing&) = delete;
        Advancing& operator=(const Advancing&) = delete;
    };
    std::optional<Advancing> advancing(std::in_place, m_advancing);
    // By index, and only as far as the list went at the start: callbacks append to it.
    const size_t count = m_entries.size();
    const long frame = FrameInProgress::number();
    for (size_t i = 0; i < count; ++i)
        if (m_entries[i].object && (frame == 0 || m_entries[i].frameAdded != frame))
            m_entries[i].animatable->advanceTime(seconds);
    // Then what completions started, in turn, with what they may start.
    for (size_t i = count; i < m_entries.size(); ++i)
        if (const double rest = std::exchange(m_entries[i].rest, 0); m_entries[i].object && rest > TIME_EPSILON)
            m_entries[i].animatable->advanceTime(rest);
    advancing.reset();
    if (m_advancing == 0)
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.object; });
}

Juggler& defaultJuggler() {
    static RunWide<Juggler> s_juggler;
    return *s_juggler;
}
