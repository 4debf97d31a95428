#pragma once

#include <string_view>

namespace bake {

enum class Ring { BORDER, GARDEN };

/// What the bake must know of a slot type to tell whether a level can be played and won.
struct SlotRule {
    /// How it comes to count again for an objective.
    enum class Return { NEVER, BY_ITSELF, ON_METER, FROM_GARDEN };

    /// A slot that one of its arguments names.
    struct Target {
        int argument = -1;
        Ring ring = Ring::BORDER;
        /// What must stand there; null when the slot need only exist.
        const char* partner = nullptr;
    };

    const char* type;
    int score;
    /// How often it counts before it has to return.
    int counts;
    Return returns;
    Target target;
    /// Its arguments are the garden slots that it walks.
    bool patrols = false;
    /// A first argument below `counts` stands in for it.
    bool countsFromArgument = false;
};

/// Null for a type that does not stand on that ring.
const SlotRule* findSlotRule(Ring ring, std::string_view type);

} // namespace bake
