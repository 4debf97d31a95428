#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;

// What ran out, as the lose summary shows it around its origin.
class ILoseScreenAnimationObject : public SpriteComponent {
public:
    virtual Script start() = 0;
    // Once start has ended.
    virtual Script open() = 0;

protected:
    Tween& move(Object* target, double seconds);
};

// The move counter, whose halves snap shut around the moves that are left.
class MovesAnimations : public ILoseScreenAnimationObject {
public:
    explicit MovesAnimations(int moveLimit);

    Script start() override;
    Script open() override;

private:
    void part(double share);

    Image* m_top;
    Image* m_bottom;
    DisplayObject* m_text;
};

// The empty hourglass, which is shaken and loses its lid.
class HourGlassAnimation : public ILoseScreenAnimationObject {
public:
    HourGlassAnimation();

    Script start() override;
    Script open() override;

private:
    Image* addPart(std::string_view name, std::optional<Point> pivot = {});

    Sprite* m_glassware = add<Sprite>();
    Image* m_closed;
};
