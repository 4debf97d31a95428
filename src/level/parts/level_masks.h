#pragma once

#include "core/component.h"

// The level's two masks, which it lends to whoever asks. The chapter mask dims the scenery; the full-screen mask is
// black and swallows touches. Without a container they go into the overlay layer.
class LevelMasks : public Actor<> {
public:
    static constexpr int BELOW_TOPMOST = -1;
    static constexpr double USUAL_ALPHA = 0.65;

    explicit LevelMasks(Sprite& overlay);

    // Fades on from the alpha that it has.
    void showChapterMask(Sprite* container = nullptr, int index = BELOW_TOPMOST, double targetAlpha = USUAL_ALPHA);
    // Only if it lies in that container.
    void hideChapterMask(Sprite* container = nullptr);
    // Always fades in from clear.
    void showFullScreenMask(Sprite* container = nullptr, int index = BELOW_TOPMOST, double targetAlpha = USUAL_ALPHA);
    void hideFullScreenMask();

private:
    struct Mask {
        DisplayObject* picture;
        Handle<Tween> fade;
    };

    void show(Mask& mask, Sprite& container, int index, double targetAlpha);
    void hide(Mask& mask);

    Sprite& m_overlay;
    Mask m_chapterMask;
    Mask m_fullScreenMask;
};
