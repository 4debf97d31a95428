#pragma once

#include "engine/lifetime/run_wide.h"
#include "garden/garden_element.h"

namespace jungle_book {

// Rolls onto the border slot that its argument names, and lies there in the runner's way for a while. Once it has
// rolled off, a full meter puts it back in the garden.
class BuckBoulder : public GardenElement {
public:
    static constexpr double DEFAULT_LIFE_SPAN = 1;
    // Seconds on the path. A chase sets it, and it holds until the next one does.
    static inline RunWide<double> lifeSpan{DEFAULT_LIFE_SPAN};

    explicit BuckBoulder(const Slot& slot) : GardenElement(slot), m_target(slot.intArg(0)) {}

    bool active() const override { return m_place == Place::GARDEN; }
    bool doAction() override;

private:
    enum class Place { GARDEN, PATH, GONE, RETURNING };

    void awake() override;
    void land();
    void rollOff();
    void comeBack();
    Point home() const { return {m_slot.x, m_slot.y}; }

    const int m_target;
    Place m_place = Place::GARDEN;
    MovieClip* m_lifeClip = nullptr;
    Handle<Tween> m_move;
    Handle<Tween> m_life;
};

} // namespace jungle_book
