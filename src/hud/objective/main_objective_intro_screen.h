#pragma once

#include "core/component.h"

class Curtains;
class MainObjectiveAnimation;

// Presents a level's main objective: between curtains, under a banner, the objective's bar grows and then flies to its
// place in the HUD, and "go" follows.
class MainObjectiveIntroScreen : public SpriteComponent {
public:
    // It only borrows the bar, which somebody must keep.
    void setObjectiveReference(DisplayObject& bar) { m_bar = &bar; }
    // Once it is on the stage and has its bar.
    void showScreen();

    Signal<> completed;

private:
    void awake() override;
    void playBanner();
    void playObjectiveText();
    void objectiveDisplayComplete();

    Handle<DisplayObject> m_bar;
    Handle<MainObjectiveAnimation> m_banner;
    Handle<Curtains> m_curtains;
};
