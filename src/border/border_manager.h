#pragma once

#include "border/border_component.h"

class BorderItem;
class MovieClip;

// The ring of border slots of one level: it creates what lies on them and passes the walker's arrivals on.
class BorderManager : public Manager {
public:
    // On the layer of the story elements. The level must already answer for its slots.
    explicit BorderManager(SpriteContainer* container);

private:
    struct Place : Slot {
        Handle<BorderComponent> content;
        Handle<MovieClip> effect;
    };

    void listen();
    // Null off the ring.
    Place* placeAt(int slot);
    // Creates what the place's type names, if it names anything.
    BorderComponent* fill(Place& place);
    void checkSlot(int slot);
    void playPickUpEffect(int slot);
    int recall(std::string_view type, bool phoneLayout = false);

    std::vector<Place> m_slots;
};
