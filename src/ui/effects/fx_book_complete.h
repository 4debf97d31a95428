#pragma once

#include "core/component.h"

#include <array>
#include <functional>

// How rays stretch and fade: to half their end length first, and then the rest of the way while they fade.
struct RayStretch {
    double startScale = 0.3;
    double endScale = 1.5;
    double startAlpha = 1;
    double endAlpha = 0;
    double totalDuration = 0.6;
};

// Rays of light around a point.
class FxStarBurst : public Actor<SpriteContainer> {
public:
    // The texture points down. The rays begin `gap` from the centre.
    explicit FxStarBurst(const Texture& ray, Point at = {}, int count = 8, double gap = 20);

    void play(const RayStretch& stretch = {});

private:
    std::vector<DisplayObject*> m_rays;
};

// Celebrates a finished book on the shelf. It is not on the stage itself, but puts its pieces around the book's image,
// which must be pivoted on its centre with its top left corner at its container's origin. They go when it does.
class FxBookComplete : public Actor<> {
public:
    // Makes every piece, shown only by `play`.
    explicit FxBookComplete(DisplayObject* book);

    // `onComplete` is handed `unlockId` when the book is back at its size and every piece is gone.
    void play(std::function<void(int)> onComplete = {}, int unlockId = 0);

private:
    void swell();
    void settle();
    void keepCaptionsInProportion();
    void animationComplete();

    Handle<DisplayObject> m_book;
    Handle<DisplayObjectContainer> m_bookContainer;
    std::function<void(int)> m_onComplete;
    int m_unlockId = 0;
    // The glare over the book, the light behind it and the glare over the whole screen.
    DisplayObject* flashBook;
    DisplayObject* lighing;
    DisplayObject* flashScreen;
    FxStarBurst* starBurst;
    // Above the book and below it.
    DisplayObject* congratsText;
    DisplayObject* storyCompleteText;
    // The swell and the settling back.
    Handle<Tween> bookScale;
    Handle<Tween> scale;
};
