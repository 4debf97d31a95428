#pragma once

#include "core/component.h"

class IGardenComponent;

// A ball that flies from a cleared gem, along its row or column, to a slot of the garden.
class FxGemShot : public SpriteComponent {
public:
    // The element is the one that stood in the slot when the shot was fired. It is hit on arrival even if it has moved
    // on meanwhile, but not once it is gone.
    FxGemShot(Point from, int spot, IGardenComponent* gardenComponent);

protected:
    void awake() override;

private:
    int m_spot;
    IGardenComponent* m_gardenComponent;
    Handle<DisplayObject> m_gardenBody;
    DisplayObject* m_ball = nullptr;
    Handle<Tween> m_tween;
};
