#pragma once

#include "engine/animation/juggler.h"

#include <array>
#include <cstring>

// The program's one table of delayed calls that can be found again by their object and method.
// Components reach it through their delayCall members.
namespace keyed_calls {

struct Key {
    template <class Method>
    Key(const Object& owner, Method pointer) : object(owner.life().id()) {
        static_assert(std::is_member_function_pointer_v<Method>, "a keyed call needs a method; see Actor::after");
        static_assert(sizeof pointer == sizeof method);
        std::memcpy(method.data(), &pointer, sizeof pointer);
    }
    // The check misreads a defaulted comparison.
    auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)

    uint64_t object;
    std::array<uintptr_t, 2> method;
};

// Replaces a call that waits on the default clock. One that waits on another clock stays, and both run.
void schedule(Juggler& clock, Object& owner, const Key& key, double seconds, Callback function);
// Cancels the call scheduled last, if it waits on this clock.
void cancel(const Juggler& clock, const Key& key);
// Cancels all that wait on the default clock, and forgets the others.
void killAllDelayCalls();

} // namespace keyed_calls
