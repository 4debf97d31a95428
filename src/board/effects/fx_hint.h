#pragma once

#include "core/component.h"

#include <vector>

class Gem;

// Holds the gems of a move that the player could make. It lives hidden in the gem layer and has no picture: while it
// is shown, the gems wiggle.
class FxHint : public SpriteComponent {
public:
    FxHint();

    // Stills the old gems. The new ones start the next time the hint is shown.
    void setHints(const std::vector<Gem*>& gems);

    // Starts or stills the gems, and sounds once when the hint comes up; setting what it already is does nothing.
    void setVisible(bool shown);

private:
    // Never more gems than a move takes; whatever else a list brings along is left alone.
    static constexpr int MAX_HINT_GEMS = 5;

    void tellGems(void (Gem::*action)(), size_t count);

    std::vector<Handle<Gem>> m_gems;
};
