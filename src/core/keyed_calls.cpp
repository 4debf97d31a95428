/*
 * Keeps the latest delayed call for each key with the clock it waits on, so that it can be
 * replaced or cancelled by key.
 */
#include "core/keyed_calls.h"

#include <map>

namespace keyed_calls {
namespace {

struct Pending {
    Handle<DelayedCall> call;
    const Juggler* clock;
};

std::map<Key, Pending> s_delayedCalls;

} // namespace

void schedule(Juggler& clock, Object& owner, const Key& key, double seconds, Callback function) {
    cancel(defaultJuggler(), key);
    s_delayedCalls[key] = {clock.delayCall(&owner, seconds, std::move(function)), &clock};
}

void cancel(const Juggler& clock, const Key& key) {
    const auto entry = s_delayedCalls.extract(key);
    if (entry && entry.mapped().clock == &clock)
        entry.mapped().call.destroy();
}

void killAllDelayCalls() {
    // The table is emptied before the loop, so a call scheduled while these are destroyed is kept.
    for (const auto& [key, pending] : std::exchange(s_delayedCalls, {}))
        if (pending.clock == &defaultJuggler())
            pending.call.destroy();
}

} // namespace keyed_calls
