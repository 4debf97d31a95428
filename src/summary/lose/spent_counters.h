#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;
class TextField;
class TweenStack;

// What ran out, as the lose summary shows it around its origin. Its owner adds it before it starts it, since its
// pictures are made as it first comes onto the stage. Each step stops the one before.
class ILoseScreenAnimationObject : public SpriteComponent {
public:
    // From the first frame, also when called again.
    void start();
    // From the look it has now.
    void open();

protected:
    virtual Script entrance() = 0;
    virtual Script opening() = 0;
    // Ends with the step that asked for it.
    Tween& move(Object* target, double seconds);
    // Stops the step under way where it stands.
    virtual void stop();

private:
    void play(Script step);

    // Owns the step under way and its tweens.
    Handle<Object> m_step;
};

// The move counter, whose halves snap shut around the moves that are left.
class MovesAnimations : public ILoseScreenAnimationObject {
public:
    static constexpr Point POSITION{0, 0};

    MovesAnimations() { alpha = 0; }

private:
    void awake() override;
    Script entrance() override;
    Script opening() override;
    void part(double share);

    Image* m_top = nullptr;
    Image* m_bottom = nullptr;
    TextField* m_text = nullptr;
};

// The empty hourglass, which is shaken and loses its lid.
class HourGlassAnimation : public ILoseScreenAnimationObject {
public:
    // Degrees, at which every picture of the glass stands upright.
    static constexpr double ROTATION = -19.5;
    // Degrees, of the swings as it comes in.
    static constexpr double SHAKE = 34;

private:
    void awake() override;
    void stop() override;
    Script entrance() override;
    Script opening() override;
    Image* addPart(std::string_view name, std::optional<Point> pivot = {});

    TweenStack* m_chain = nullptr;
    // What turns and scales.
    Sprite* m_glassware = nullptr;
    Image* m_closed = nullptr;
    Image* m_open = nullptr;
    Image* m_lid = nullptr;
    Image* m_underside = nullptr;
};
