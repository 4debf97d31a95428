#pragma once

#include "core/component.h"

class Script;

// The banner that asks the player to select a gem. It unrolls with a flash when it is first shown.
class DescriptionBanner : public SpriteComponent {
public:
    DescriptionBanner();

    // Stops the entrance where it is: its later steps never start.
    void killAllTweens();
    // Swells and fades away, whatever it was doing.
    Tween& leave(Juggler& clock);

private:
    void awake() override;
    Script enter();

    DisplayObject* m_banner;
    DisplayObject* m_whiteBanner;
    DisplayObject* m_glow;
    DisplayObject* m_caption;
    DisplayObject* m_whiteCaption;
    Handle<Object> m_entrance;
};
