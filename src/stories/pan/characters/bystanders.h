#pragma once

#include "engine/animation/script.h"
#include "level/chapter_character.h"
#include "services/constants.h"

// Those who only look on from beside the board, and the scenery that moves.
namespace pan {

// A child asleep in the nursery, who leaves the bed for the bonus game. Tablets only.
class ChapterPan1Bed : public SpriteComponent {
public:
    static constexpr int BEDS = 3;

    // From 1, for Wendy's.
    explicit ChapterPan1Bed(int id) : m_id(id) {}

private:
    void awake() override;
    void breathe();

    int m_id;
    Image* m_blanket = nullptr;
};

// She keeps watch over the lagoon.
class TigerLily : public ChapterCharacter {
public:
    // On her rock beside the board.
    static constexpr PerDevice<Point> POSITION{.phone = {295, 180}, .tablet = {920, 630}};

private:
    void awake() override;
};

// The lagoon's waterfall. Tablets only.
class FxWaterFall : public SpriteComponent {
private:
    void awake() override;
    Script flow();
};

// Wendy, tied to the mast of the Jolly Roger.
class WendyMast : public SpriteComponent {
private:
    void awake() override;
};

} // namespace pan
