#pragma once

#include "level/chapter_character.h"
#include "services/constants.h"

class OsBooksBalloonExplode;

// The hosts who work wonders: the cyclone, the Witch and the Wizard.
namespace oz {

// Dorothy's house. When the cyclone lifts it, the munchkins run for their bushes. It stays for the bonus game.
class MunchkinHouse : public SpriteComponent {
private:
    void awake() override;
};

// Her snap brings out the crystal balls, and a shower that sends her under her umbrella.
class Witch : public ChapterCharacter {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {400, 75}, .tablet = {760, 278}};

private:
    void awake() override;
    Point puffOffset() const override { return {100, 100}; }
    void snap();
    void splash();
    void laugh();

    MovieClip* m_umbrella = nullptr;
    Handle<Tween> m_umbrellaTween;
};

// Rises in his balloon until it springs a leak. He stays for the bonus game.
class Wizard : public SpriteComponent {
public:
    static constexpr PerDevice<Point> POSITION{.phone = {450, -25}, .tablet = {840, 420}};

private:
    void awake() override;
    void fly();
    void jolt();
    void fall();
    void setFrightened(bool frightened);
    Tween& drift(double toY, double seconds);

    MovieClip* m_calm = nullptr;
    MovieClip* m_frightened = nullptr;
    MovieClip* m_leak = nullptr;
    OsBooksBalloonExplode* m_burst = nullptr;
    Handle<Tween> m_move;
};

} // namespace oz
