#pragma once

#include "engine/lifetime/object.h"

#include <vector>

class Gem;

// Holds the gems of a move that the player could make. It has no picture: while it is shown, they wiggle.
class FxHint : public Object {
public:
    // Stills the old gems. The new ones start the next time the hint is shown.
    void setHints(const std::vector<Gem*>& gems);

    // Hidden at first.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

private:
    void tellGems(void (Gem::*action)());

    std::vector<Handle<Gem>> m_gems;
    bool m_visible = false;
};
