#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;

// What ran out, as the lose summary shows it around its origin. Each step stops the one before.
class ILoseScreenAnimationObject : public SpriteComponent {
public:
    // From the first frame, also when called again.
    void start();
    // From the look it has now.
    void open();

protected:
    virtual Script entrance() = 0;
    virtual Script opening() = 0;
    Tween& move(Object* target, double seconds);

private:
    void play(Script step);

    Handle<Object> m_playing;
};

// The move counter, whose halves snap shut around the moves that are left.
class MovesAnimations : public ILoseScreenAnimationObject {
public:
    explicit MovesAnimations(int moveLimit);

private:
    Script entrance() override;
    Script opening() override;
    void part(double share);

    Image* m_top;
    Image* m_bottom;
    DisplayObject* m_text;
};

// The empty hourglass, which is shaken and loses its lid.
class HourGlassAnimation : public ILoseScreenAnimationObject {
public:
    HourGlassAnimation();

private:
    Script entrance() override;
    Script opening() override;
    void showClosed();
    Image* addPart(std::string_view name, std::optional<Point> pivot = {});

    Sprite* m_glassware = add<Sprite>();
    Image* m_closed;
    std::vector<Image*> m_opened;
};
