/*
 * Draws every number from the current platform's generator, asked for anew at each call, so that
 * no state is kept here.
 */
#include "engine/random.h"

#include "platform/platform.h"
#include "platform/random.h"

double randomReal() {
    return platform::current().random().real();
}

double randomReal(double low, double high) {
    return low + (high - low) * randomReal();
}

int randomInt(int low, int high) {
    return platform::current().random().between(low, high);
}

int randomIndex(size_t count) {
    return randomInt(0, static_cast<int>(count) - 1);
}

bool randomChance(double probability) {
    // A draw is always below 1, so a probability of 1 always succeeds and 0 never does.
    return randomReal() < probability;
}
