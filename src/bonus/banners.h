#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class Image;

// The ribbon that opens the bonus game. It flashes in around its origin, holds, and shrinks away after 2.75 s.
class BonusIntroAnimation : public SpriteComponent {
public:
    void play();

private:
    Script unfurl();
    Script flash(DisplayObject* banner);
};

// The caption of a won bonus game, around its origin.
class BonusSuccessAnimation : public SpriteComponent {
public:
    void play();
    // Flies off the top of the stage.
    void end();

private:
    Script pop();

    Handle<Object> m_popping;
    Handle<Image> m_glow;
};
