#pragma once

#include "core/component.h"

#include <string>

class Image;

// The player's picture on a pin, which floats above its position.
class CharacterPortrait : public SpriteComponent {
public:
    // A social player's own picture is asked for by `socialId`.
    explicit CharacterPortrait(const std::string& socialId);

    // Drops onto its position, and stays there until it rises again.
    void downAnimation();
    void upAnimation();

private:
    void bob();

    Sprite* m_pin;
    // The stand-in until the player's own picture arrives.
    Handle<Image> m_picture;
    // The pin's height at rest, and how far it floats up and down from there.
    const double m_restOffset = -25;
    const double m_floatRange = 5;
    // From -1 to 1 and back.
    double m_floatStep = 0;
    double m_floatInc;
    bool m_busy = false;
};
