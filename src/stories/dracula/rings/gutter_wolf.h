#pragma once

#include "garden/garden_element.h"

namespace dracula {

// A wolf that leaps into the garden when the meter fills, and prowls up and down the slots that its arguments list: a
// step for every shot that is not aimed at it. A hit sends it running.
class GutterWolf : public GardenElement {
public:
    struct Side;

    // Out of sight once hit; in the garden from its leap in on.
    static constexpr std::string_view STATE_HIDDEN = "state_hidden";
    static constexpr std::string_view STATE_PATROL = "state_patrol";

    explicit GutterWolf(const Slot& slot);

    bool active() const override { return m_active; }
    bool doAction() override;

private:
    void awake() override;
    void leapIn();
    void step(const std::vector<int>& targets);
    void rest(bool facingLast);
    void runAway();

    const Side& m_side;
    std::vector<int> m_path;
    int m_startIndex = 0;
    int m_index = 0;
    // +1 towards the path's last slot.
    int m_direction = -1;
    bool m_active = false;
    bool m_moveComplete = false;
};

} // namespace dracula
