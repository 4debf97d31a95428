#pragma once

#include <functional>
#include <optional>

// Puts every RunWide value back as it was at the start, so that a test can begin a fresh game in the same process.
void resetRunWideState();
void onRunWideReset(std::function<void()> reset);

// A static variable that lasts for one run of the game. Every mutable static of the game is one of these:
//
//     static inline RunWide<int> ROCK_REPLACEMENT{-1};
template <class T>
class RunWide {
public:
    template <class... Args>
    explicit RunWide(Args... initial) : m_value(std::in_place, initial...) {
        onRunWideReset([this, initial...] { m_value.emplace(initial...); });
    }
    RunWide(const RunWide&) = delete;

    T& operator*() { return *m_value; }
    T* operator->() { return &*m_value; }

private:
    std::optional<T> m_value;
};
