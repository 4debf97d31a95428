#pragma once

#include "core/component.h"

class Image;
class TextField;

// The running level's hero, in low spirits, with the pivot at the feet.
Image* makeSadCharacter(Object& owner);

// The heart that shows the player's lives on the screens that take one.
class BreakingHeart : public SpriteComponent {
public:
    explicit BreakingHeart(Juggler& clock);

    // Pays for the level: takes a life, clears the play mark and saves, all at once, and breaks.
    void takeLife();
    // Breaks, and then shows the lives as they are now.
    void shatter();

private:
    void shake();
    void throwChunks();

    Juggler& m_clock;
    // What shakes.
    Sprite* m_group;
    Image* m_heart;
    TextField* m_lives;
    Image* m_flare;
};
