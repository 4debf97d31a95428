#pragma once

#include "ui/widgets/tool_tip.h"

// What all buttons share: they shrink while held, and call back when the finger lifts, wherever that is. The callback
// may destroy the button. One without a callback does not react.
class Button : public IToolTip {
public:
    // The callBack, which the next release calls.
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    bool enabled() const { return m_enabled; }
    // A disabled button looks the same and still catches touches, but ignores them.
    void setEnabled(bool enabled);

    // The scale that the button has now and returns to after a press.
    double baseScale() const { return m_baseScale; }
    void setBaseScale(double scale);

protected:
    struct Feel {
        // The share of its size that it loses under the finger, and gains under a hovering pointer.
        double give = 0.1;
        bool clicks = true;
        bool mirrored = false;
    };

    Button(Callback callback, const Feel& feel);

    void onMouseRollOver(Point position) override;
    void onMouseRollOut(Point position) override;

private:
    void onTouch(const Touch& touch);
    void touchStarted();
    void touchStopped();
    Point scaleAt(double factor) const;
    void jumpToScale(double factor);
    void growToScale(double factor);

    Callback m_callback;
    Feel m_feel;
    bool m_enabled = true;
    bool m_held = false;
    double m_baseScale = 1;
    Handle<Tween> m_growing;
};
