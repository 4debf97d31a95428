#pragma once

#include "engine/animation/easing.h"
#include "engine/animation/juggler.h"
#include "engine/geometry.h"

class DisplayObject;
template <class Value>
class Watched;

// Moves numbers to their end values over a time:
//
//     m_fade = tween(clock, star, 0.3).fadeTo(0).scaleTo(2).ease(Ease::OUT).onComplete([this] { destroy(); });
//
// The start values are read at the first advance after the delay. Of two tweens on one number, the later wins.
// Destroying a tween cancels it without its callbacks. It destroys itself just before its completion callback, so a
// Handle<Tween> is non-null exactly while there is something left to play.
class Tween : public Object, public Animatable {
public:
    static constexpr int ENDLESS = 0;

    // Not on any clock yet. Most tweens are started by Juggler::tween instead.
    Tween(Object* target, double seconds);

    // Any number that lives as long as the target or the owner does, and any that has a getter and a setter.
    Tween& animate(double& number, double end);
    Tween& animate(Watched<double>& number, double end);
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double end);

    // For a target that is a display object.
    Tween& moveTo(double x, double y);
    Tween& moveTo(Point point) { return moveTo(point.x, point.y); }
    Tween& xTo(double x);
    Tween& yTo(double y);
    Tween& scaleTo(double scale) { return scaleTo(scale, scale); }
    Tween& scaleTo(double x, double y);
    Tween& rotateTo(double radians);
    Tween& fadeTo(double alpha);
    // For a target that is a MovieClip. The frame shown is the number with its fraction dropped.
    Tween& frameTo(int frame);

    Tween& ease(Ease shape);
    Tween& delay(double seconds);
    // The number of passes, or ENDLESS.
    Tween& repeat(int passes);
    // Every second pass runs backwards.
    Tween& reverse(bool backAndForth = true);

    Tween& onStart(Callback function);
    Tween& onUpdate(Callback function);
    // As onUpdate, with the eased progress of the pass.
    Tween& onProgress(std::function<void(double)> function);
    Tween& onComplete(Callback function);

    Object* target() const { return m_target; }
    double totalTime() const { return m_duration; }
    double delay() const { return m_delay; }
    double progress() const { return m_progress; }
    // The passes left, the running one included; ENDLESS stays so.
    int repeatCount() const { return m_passesLeft; }
    const Callback& completion() const { return m_onComplete; }

    // Lets the end of a chain of settings be stored.
    operator Handle<Tween>() { return this; }

    void advanceTime(double seconds) override;

private:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double start;
        double end;
    };

    Tween& animateField(double DisplayObject::*field, double end);
    // Any callback may have destroyed the tween or its target.
    bool stillPlaying();
    void start();
    void apply(double ratio);
    void complete();

    Handle<Object> m_target;
    std::vector<Property> m_properties;
    Ease m_ease = Ease::LINEAR;
    double m_duration;
    double m_delay = 0;
    // Within the pass; negative during the delay.
    double m_time = 0;
    double m_progress = 0;
    int m_passesLeft = 1;
    bool m_reverse = false;
    bool m_backwards = false;
    bool m_started = false;
    Callback m_onStart;
    Callback m_onUpdate;
    Callback m_onComplete;
};
