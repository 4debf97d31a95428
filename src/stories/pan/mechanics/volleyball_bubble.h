#pragma once

#include "core/component.h"
#include "stories/pan/staging.h"

namespace pan {

// The mermaids' ball. It floats above the one whose turn it is, and flies to whichever garden slot she names.
class VolleyballBubble : public SpriteComponent {
private:
    void awake() override;
    Script spawn(int slot);
    Script fly(int slot, Point to);
    void passTo(int slot);
    void restOn(int slot);
    void joinLayer(bool amongElements);

    Image* m_ball = nullptr;
    // Where each garden slot lies, by its id.
    std::vector<Point> m_path;
    Bob m_float{0.0333};
    // None until it first rests, and while it flies.
    std::optional<int> m_slot;
};

} // namespace pan
