#pragma once

#include "core/component.h"

// A ball that flies from a cleared gem, along its row or column, to a slot of the garden.
class FxGemShot : public SpriteComponent {
public:
    // What it is aimed at may be gone by the time it arrives, so `onArrival` holds that by a handle.
    FxGemShot(Point from, Point to, Callback onArrival = {});

protected:
    void awake() override;

private:
    Point m_target;
    Callback m_onArrival;
};
