#pragma once

#include "core/component.h"

class Image;

// A pair of stage curtains that swing in from the sides and sway. They use stage coordinates and the level's clock.
// Phones have no room for them.
class Curtains : public SpriteComponent {
public:
    enum Style { RED, BLUE };

    explicit Curtains(Style style = RED);

    void show();
    void hide(bool destroyAfter = true);

private:
    // Moves both, the left one as the mirror image of the right. `outside` is measured from the side of the stage.
    Tween& moveBoth(double seconds, double outside, double scale);

    Image* m_left;
    Image* m_right;
    Handle<Tween> m_tween;
};
