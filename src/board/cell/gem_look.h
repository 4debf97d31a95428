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

private:
    void showPicture();
    void showOverlay();
    void hideOverlays();
    void addGlow(const Texture& texture, Point at);
    void dropEffect();
    // Built once, hidden and off the clock until shown.
    MovieClip* makeClip(const char* frames, double fps);
    void play(MovieClip& clip, bool on);

    Gem& m_gem;
    Image* m_picture;
    MovieClip* m_hintRing;
    // One for each kind of special, in the order of their table.
    std::vector<MovieClip*> m_overlays;
    MovieClip* m_overlay = nullptr;
    Image* m_heat;
    std::vector<Image*> m_digits;
    Image* m_chains = nullptr;
    Handle<Image> m_glow;
    // The hint's pulse or the swell.
    Handle<Tween> m_effect;
};
