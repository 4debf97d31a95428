#pragma once

#include "core/component.h"

class BasePowerupCharacter;
class Curtains;
class DescriptionBanner;
class Gem;

// What the two in-game power-ups share: each darkens the level, stops its clock and its hints, and asks for a gem.
// It lies above the whole screen and takes no touches. Destroying it, at any moment, gives the level back.
class InGamePowerup : public SpriteComponent {
protected:
    // A character power-up tells the board so before it turns the hints off.
    enum class Kind { NEXT_GEM, CHARACTER };
    explicit InGamePowerup(Kind kind);

    void awake() override;

    void showBanner(Juggler& clock);
    void hideMask();
    // Whether the gem has been chosen. One that is still waiting when the level rounds up ends there.
    void setSpent() { m_spent = true; }

    DescriptionBanner* m_descriptionBanner = nullptr;
    // Its current move.
    Handle<Tween> m_bannerTween;

private:
    bool m_spent = false;
};

// The next gem tapped explodes, and costs no move.
class InGamePowerupA : public InGamePowerup {
public:
    InGamePowerupA() : InGamePowerup(Kind::NEXT_GEM) {}

private:
    void awake() override;
    void onDestroy() override;
    void hide();
};

// The chapter's own character comes out of a book, and blasts the gems around the one tapped.
class InGamePowerupB : public InGamePowerup {
public:
    InGamePowerupB();

private:
    void awake() override;
    void onDestroy() override;
    void start(Gem* gem);
    void callCharacter();
    void hide();

    Handle<Curtains> m_curtains;
    Handle<BasePowerupCharacter> m_baseCharacter;
    Handle<Gem> m_gem;
    bool m_characterCalled = false;
};
