#pragma once

#include "border/border_character.h"

#include <deque>

namespace jungle_book {

class CongaMonkey;
class CongaMowgli;

// The walker behind the conga line. Every step of his bashes the monkey in his way.
class Baloo : public BorderCharacter {
public:
    Baloo();

private:
    void processStepOffEvents() override;
};

// Monkeys on the slots just ahead of Baloo, with Mowgli on top of those in the middle. A bashed monkey jumps in again
// at the far end, so the line goes round with Baloo, who must be in place before it is.
class MonkeyCongaLine : public SpriteComponent {
public:
    static constexpr int DEFAULT_COUNT = 5;

    explicit MonkeyCongaLine(int count) : m_count(count) {}

private:
    void awake() override;
    void bash(int slot);
    void givePoses();

    int m_count;
    int m_pathLength = 0;
    // Nearest to Baloo first. The level's layers own them, and Mowgli.
    std::deque<CongaMonkey*> m_monkeys;
    CongaMowgli* m_mowgli = nullptr;
};

} // namespace jungle_book
