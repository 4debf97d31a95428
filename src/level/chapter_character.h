#pragma once

#include "core/animation/multi_animated_component.h"

// The base of the story characters that stand beside the board. They step aside in a puff for the bonus game, and for
// a power-up character that needs their place; hidden, they still react to their cues.
class ChapterCharacter : public MultiAnimatedComponent {
public:
    ChapterCharacter();

    virtual void hideCharacter();
    virtual void showCharacter();

protected:
    void awake() override;
    // Adds a run of the level's store, with its top left corner on the character's position.
    MovieClip* addRun(std::string_view id, std::string_view prefix, double fps = FPS);
    // Takes its place and pops in, looping an animation.
    void appearAt(Point place, std::string_view idleAnimation, double scale = 1);
    // From its position; by default half its size.
    virtual Point puffOffset() const;

private:
    void puff();
};
