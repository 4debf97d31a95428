#pragma once

#include "core/component.h"

class Image;

// A thumb that is dragged along an unseen track, which starts at the origin. The screen draws the track.
class Slider : public SpriteComponent {
public:
    enum Direction { HORIZONTAL, VERTICAL };

    // Fixed when the slider is made: no screen changes its track afterwards, so there is nothing to refuse.
    struct Track {
        double length = 255;
        double minimum = -1;
        double maximum = 1;
        Direction direction = HORIZONTAL;
    };

    Slider(const Texture& thumb, const Track& track, double value = 0);

    // With the value, at every step of a drag. The signals stand for the callbacks and the fields behind them.
    Signal<double> slideCallback;
    Signal<> touchDownCallback;
    Signal<> touchUpCallback;
    // Its m_enabled: while false, touches are ignored.
    bool enabled = true;

    double value() const { return m_value; }
    // Kept within the track's limits. It sends no signal.
    void setValue(double value);

protected:
    void awake() override;

private:
    void onTouch(const Touch& touch);
    double& thumbPosition() const;

    double m_length;
    double m_minimum;
    double m_maximum;
    Direction m_direction;
    Image* m_thumbImage;
    double m_value = 0;
    // It follows the finger past the ends, so that the thumb waits there until the finger is back.
    double m_touchPosition = 0;
};
