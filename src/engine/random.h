#pragma once

#include <iterator>
#include <utility>

// All of the game's chance comes from here, so that a seed replays a game.

// From 0 up to, but never, 1.
double randomReal();
double randomReal(double low, double high);
// Both ends can come up. An empty range gives `low`.
int randomInt(int low, int high);
// From 0 to `count` - 1.
int randomIndex(size_t count);
bool randomChance(double probability);

// One item of a list that is not empty.
template <class List>
decltype(auto) randomPick(List&& list) {
    return std::begin(list)[randomIndex(std::size(list))];
}

template <class List>
void randomShuffle(List& list) {
    using std::swap;
    for (size_t left = std::size(list); left > 1; --left)
        swap(list[left - 1], list[static_cast<size_t>(randomIndex(left))]);
}
