#pragma once

#include "core/actor.h"
#include "engine/display/texture.h"

#include <string>
#include <vector>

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

    // Drops the running pulse or swell.
    void killSpecialEffectTween();
    void killGlowImage();

private:
    // Built once, in this order: the hint ring, the hyper star's look, then the specials' overlays and digits.
    void createHint();
    void createAssets();
    void createPowerups();
    // Draw the kind, and the special over it.
    void setAsset();
    void setPowerup();
    void hideAllPowerups();
    void addGlow(const Texture& texture, Point at);
    void onEffectTweenUpdate(double progress, Point rest);
    void onEffectTweenComplete();
    // Built once, hidden and off the clock until shown.
    MovieClip* makeClip(const char* frames, double fps);
    void play(MovieClip& clip, bool on);

    Gem& m_gem;
    Image* m_image;
    MovieClip* m_hintMovie = nullptr;
    MovieClip* m_hyperstarMovie = nullptr;
    // One for each kind of special, in the order of their table; the hyper star's look is the first.
    std::vector<MovieClip*> m_powerupsVector;
    MovieClip* m_overlay = nullptr;
    Image* m_bombExploding = nullptr;
    std::vector<Image*> m_digits;
    Image* m_lockedImage = nullptr;
    Handle<Image> m_glowImage;
    // The hint's pulse or the swell.
    Handle<Tween> m_specialEffectTween;
};
