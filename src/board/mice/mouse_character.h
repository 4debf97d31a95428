#pragma once

#include "board/rules/piece.h"
#include "core/animation/multi_animated_component.h"
#include "engine/animation/script.h"
#include "models/level/level_definitions.h"

class Gem;
class TextField;

// A creature on the board. Each explosion under it costs it a point of health and sends it hopping to another cell.
// Unless it flies it rides on its cell's gem, and goes wherever that goes.
class MouseCharacter : public MultiAnimatedComponent {
public:
    static constexpr double MOVE_TIME_PER_TILE = 0.15;

    MouseCharacter(SpriteContainer& layer, const MouseModel& model);

    // Sits down on a cell at once.
    void setPositionDirect(Cell cell);
    // Its gem's cell while it rides; during a hop, the cell that it left.
    Cell cell() const;
    int health() const { return m_model.health; }

private:
    void checkHit(int column, int line);
    void dismount();
    Script hop();

    SpriteContainer& m_layer;
    MouseModel m_model;
    TextField* m_healthText;
    Cell m_cell{-1, -1};
    Handle<Gem> m_riddenGem;
    Handle<Object> m_hop;
};
