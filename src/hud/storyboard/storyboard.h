#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

// A short illustrated scene of the story. It plays by itself, waits for a tap, and fades away.
class IStoryboard : public SpriteComponent {
public:
    // Adds this device's form to the screen. The id is a chapter's, followed by "Final" for the end of its book.
    static IStoryboard* addTo(Sprite& screen, const std::string& id);

    // With its book's tune.
    void play();

    Signal<> completed;

protected:
    void awake() override;
    virtual Script scene() = 0;
    Script untilTap();
    Tween& fadeAway();

private:
    Signal<> m_tapped;
};
