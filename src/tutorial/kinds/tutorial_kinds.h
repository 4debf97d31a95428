#pragma once

#include <optional>
#include <string_view>

class Object;
class TutorialState;
struct TutorialDefinition;

// How one kind of tutorial starts and ends. The definitions file names it as its `stateDefinition`.
struct TutorialKind {
    enum Trait {
        IN_LEVEL = 1 << 0,
        // When it finishes.
        STARTS_PLAY = 1 << 1,
        // Every tutorial in a level turns cascades off, and most leave them so.
        RESTORES_CASCADES = 1 << 2,
        // Until its first step.
        LETS_TOUCHES_PASS = 1 << 3,
        // The presenter stops pointing as soon as a swap is made.
        RELAXES_AT_SWAP = 1 << 4,
        SWALLOWS_BACK_KEY = 1 << 5,
        // It lets the player play before its one step that is not autoPlay.
        HANDS_BACK = 1 << 6,
        // It knows what to do with such steps.
        TAKES_TOUCH = 1 << 7,
        TAKES_GEM = 1 << 8,
    };

    std::string_view name;
    int traits;
    // Seconds until the first step. Without any it waits for the board to come to rest.
    std::optional<double> firstStepDelay;
    TutorialState* (*create)(Object& owner, const TutorialDefinition& definition, const TutorialKind& kind);

    bool has(Trait trait) const { return traits & trait; }
};

// Null for an unknown name.
const TutorialKind* findTutorialKind(std::string_view name);
