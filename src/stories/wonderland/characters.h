#pragma once

#include "border/border_character.h"
#include "level/chapter_character.h"
#include "services/constants.h"

class OsWonderlandSmoke;

namespace wonderland {

// The garden slot of the flamingo that has the ball when a level starts.
inline constexpr int FIRST_BALL_SLOT = 3;

// The walker of all six chapters. The cakes change her size.
class Alice : public BorderCharacter {
public:
    static constexpr double FULL_SIZE = 1.2;

    Alice();

private:
    void initListeners() override;

    Handle<Tween> m_sizeTween;
};

// The door beside one cake's slot, on tablets.
class Rabbit : public SpriteComponent {
public:
    Rabbit(int slot, Point at);

private:
    void awake() override;

    int m_slot;
};

// The one door from which all cakes are thrown on phones.
class RabbitPhone : public SpriteComponent {
public:
    static constexpr Point POSITION{271, 43};

private:
    void awake() override;
};

// His smoke brings the music notes back.
class Caterpillar : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {475, 14}, .tablet = {805, 14}};

private:
    void awake() override;
    Point puffOffset() const override { return {100, 100}; }
    void toke();
    void smoke();

    OsWonderlandSmoke* m_smoke = nullptr;
};

// Pepper makes him sneeze, which shakes the acorns down. He reappears in another pose each time.
class Cat : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {165, 44}, .tablet = {695.2, 552.2}};

private:
    void awake() override;
    void pepper();
    void sneeze();
    void sneezeSound();
    void playOverlay(MovieClip* overlay, Callback onEnd);

    int m_variant = 0;
    MovieClip* m_pepper = nullptr;
    MovieClip* m_burst = nullptr;
    Handle<Tween> m_overlayTween;
};

// He throws the cups onto the path.
class Hatter : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {240, 15}, .tablet = {785, 5}};

private:
    void awake() override;
};

// Two cards who paint the roses red. They stay for the bonus game.
class Painters : public SpriteComponent {
private:
    void awake() override;
    void paint();

    Handle<MovieClip> m_paint;
};

// Her fury brings the fallen soldiers to their feet.
class Queen : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {490, 25}, .tablet = {817, 182}};
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_FURIOUS = "state_furious";

private:
    void awake() override;
    void idle();
    void annoyed();
    void furious();
};

// The croquet ball: it rolls round the garden to the flamingo whose turn it is.
class Hedgehog : public MovingAnimatedComponent {
public:
    // Seconds from one garden slot to the next.
    static constexpr double VELOCITY = 0.15;

    Hedgehog();

private:
    void awake() override;
    void moveToNextPosition() override;
    void onMove() override;
    void onStop() override;
};

} // namespace wonderland
