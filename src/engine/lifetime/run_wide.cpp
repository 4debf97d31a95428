/*
 * Keeps the reset functions and runs them in order of registration, then frees what was destroyed.
 */
#include "engine/lifetime/run_wide.h"

#include "engine/lifetime/object.h"

#include <vector>

namespace {

// Built on first use, since statics elsewhere may register before this file's own are ready.
std::vector<Callback>& resets() {
    static std::vector<Callback> s_resets;
    return s_resets;
}

} // namespace

void onRunWideReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetRunWideState() {
    for (const Callback& reset : std::vector(resets()))
        reset();
    Object::collectDestroyed();
}
