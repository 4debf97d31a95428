#pragma once

#include "core/actor.h"
#include "engine/display/texture.h"

#include <string>

class Gem;
class Image;
class MovieClip;

// Draws a gem: its picture, its special's overlay, its chains, and the glows and pulses that it is given.
class GemLook : public Actor<> {
public:
    explicit GemLook(Gem& gem);

    // Draws the gem's kind and special afresh, at full size.
    void show();
    void showChains(bool on);
    // The picture, or a hyper star's first frame.
    Texture texture() const;

    void popIn();
    void playHint();
    void stopHint();
    void swell();
    void shrinkBack();
    // Lights up a bomb that is about to burst.
    void heatUp();

private:
    void showPicture();
    void showOverlay();
    void showMultiplierDigit();
    MovieClip* playClip(const char* frames, double fps, int index);
    void addGlow(const Texture& texture);
    void dropEffect();

    Gem& m_gem;
    Image* m_picture;
    std::string m_pictureName;
    Handle<MovieClip> m_overlay;
    Handle<Image> m_digit;
    Handle<Image> m_chains;
    Handle<MovieClip> m_hintRing;
    Handle<Image> m_glow;
    // The hint's pulse or the swell.
    Handle<Tween> m_effect;
};
