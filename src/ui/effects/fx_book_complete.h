#pragma once

#include "core/component.h"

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
};

// Celebrates a finished book on the shelf. It is not on the stage itself, but puts its pieces around the book's image,
// which must be pivoted on its centre. They go when it does.
class FxBookComplete : public Actor<> {
public:
    explicit FxBookComplete(DisplayObject* book) : m_book(book) {}

    // `onComplete` is called when the book is back at its size and the celebration has destroyed itself.
    void play(Callback onComplete = {});

private:
    void addLights();
    void addCaptions();
    void swell();
    void settle();
    void keepCaptionsInProportion();
    void animationComplete();

    Handle<DisplayObject> m_book;
    Callback m_onComplete;
    DisplayObject* m_bookGlare = nullptr;
    DisplayObject* m_screenGlare = nullptr;
    DisplayObject* m_backLight = nullptr;
    FxStarBurst* m_starBurst = nullptr;
    std::array<DisplayObject*, 2> m_captions{};
};
