#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

#include <utility>

class Image;
class ParticleEmitter;
class Quad;

// Darkness, storm, sea and fog.
namespace dracula {

// Night over all of the stage but the board and its garden. Lower its alpha to lift it.
Image* makeDarkness(Object& owner);

// Each full meter darkens the sky, and lightning brings the compasses back.
class Thunderstorm : public SpriteComponent {
private:
    void awake() override;
    Script strike();

    Quad* m_darkVeil = nullptr;
    Quad* m_lightVeil = nullptr;
    Handle<Object> m_strike;
};

// One wave beside the ship: again and again it rolls down as it shows, and half way back as it fades.
class FxDraculaWaves : public SpriteComponent {
public:
    // Each wait is drawn afresh from its range of seconds, the lower end included.
    using Seconds = std::pair<double, double>;

    FxDraculaWaves(std::string_view texture, Seconds startDelay, Seconds pause, Point at);

private:
    void awake() override;
    Script roll();

    Image* m_wave;
    Seconds m_startDelay;
    Seconds m_pause;
};

// Dracula as a fog. It runs backwards round the border, calls back the black roses, and ends where it began.
class FxDraculaFog : public SpriteComponent {
public:
    explicit FxDraculaFog(Point home) : m_home(home) {}

private:
    void awake() override;
    Script roam();
    // By way of the point halfway between where it is and `aim`.
    Script arc(Point aim, Point goal);
    Tween& drift(Point goal, double seconds, Ease vertical = Ease::LINEAR);

    Point m_home;
    Handle<ParticleEmitter> m_emitter;
};

} // namespace dracula
