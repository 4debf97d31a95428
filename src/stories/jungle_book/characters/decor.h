#pragma once

#include "level/chapter_character.h"
#include "services/constants.h"

namespace jungle_book {

// Raksha's cubs, who romp beside the board.
class WolfCubsPlay : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> position{.phone = {500, 130}, .tablet = {929, 637}};
    static constexpr std::string_view ANIMATION_PLAY = "ANIMATION_PLAY";

private:
    void awake() override;
};

// Hangs on a vine at the edge of the stage. There are four, numbered from 1.
class SwingingMonkey : public SpriteComponent {
public:
    explicit SwingingMonkey(int id) : m_id(id) {}

private:
    void awake() override;

    int m_id;
};

// The scenery in front of each chapter's background. Phones have room for little of it.
void addSwingingMonkeys(Sprite& overlay);
void addGardenLeaves(Sprite& overlay);
void addHuntingGroundLeaves(Sprite& overlay);
void addCouncilWolves(Sprite& elements, Sprite& overlay);
void addRavineTrees(Sprite& overlay);

} // namespace jungle_book
