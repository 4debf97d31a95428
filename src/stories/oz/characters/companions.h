#pragma once

#include "level/chapter_character.h"
#include "services/constants.h"

// The three friends whom Dorothy finds along the road.
namespace oz {

// A full meter stuffs him, which draws a swarm of crows. When it leaves, the garden's own crows fly home.
class Scarecrow : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {320, 175}, .tablet = {850, 260}};

    // A random point on him, for a crow to land on or start from.
    static Point perch();

private:
    void awake() override;
    Point puffOffset() const override { return {}; }
    void fillUp();
    void drawCrows();
    void suffer();
    void cry();
    void endAttack();
    void emptyOut();
    void showSwarm(bool shown);
    void flyCrow(bool arriving);

    MovieClip* m_swarm = nullptr;
    MovieClip* m_strawAndFeathers = nullptr;
    // How far a level's script has stuffed him, from 0 to 3.
    int m_fill = 0;
};

// Stands rusted until the meter fills. Then he dances and chops, and the rain rusts him again.
class Tinman : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {270, 175}, .tablet = {875, 472}};

private:
    void awake() override;
    Point puffOffset() const override { return {0, -30}; }
    Callback thenEnter(std::string_view state);
    void chop();
    void rust();

    MovieClip* m_rain = nullptr;
};

// Trembles, and now and then dares to look up, which lights the forest.
class Lion : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {375, 25}, .tablet = {810, 174}};

private:
    void awake() override;
    void look();
};

// A pair of eyes that comes and goes in the undergrowth.
class FxTigerEye : public SpriteComponent {
public:
    FxTigerEye(Point at, int look);

private:
    void awake() override;
    void blink();
};

} // namespace oz
