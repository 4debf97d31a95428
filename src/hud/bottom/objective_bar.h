#pragma once

#include "core/component.h"

class Image;
class MovieClip;

// The event meter. The chapter's item gems fill it; when full it sets off the chapter's board event, or on a chapter's
// last level the bonus game, and then drains. It carries no IToolTip: that tooltip only ever shows in a browser.
class ObjectiveBar : public SpriteComponent {
public:
    // How full it is, from 0 to 1. From the gem that fills it until it has drained, it takes no more.
    double totalItems() const { return m_totalItems; }

private:
    bool isFull() const { return m_totalItems >= 1; }
    void awake() override;
    void build();
    void openDoor();
    void increment(double amount);
    void fill(double share);
    void onFull();
    void drain();
    void glow();
    void shine();
    Tween& moveLevel(double height, double seconds);

    // From 0 to 1. What is shown follows later.
    double m_totalItems = 0;
    double m_fillHeight = 0;
    double m_shownHeight = 0;
    Sprite* m_liquid = nullptr;
    MovieClip* m_door = nullptr;
    std::vector<Image*> m_glows;
    Handle<Tween> m_fillTween;
    Handle<Tween> m_glowTween;
};
