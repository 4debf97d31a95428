#pragma once

#include "core/component.h"

class MovieClip;

// A bolt of lightning that strikes a point in a shower of sparks. It is hidden except while it plays.
class FxDraculaChapter3Lightning : public SpriteComponent {
public:
    explicit FxDraculaChapter3Lightning(Point at, bool destroyAtEnd = false, bool playAtOnce = false);

    // From the first frame, also during a play.
    void play();

protected:
    void awake() override;

private:
    bool m_destroyAtEnd;
    bool m_playAtOnce;
    MovieClip* m_bolt;
    MovieClip* m_sparks;
    // Of the two, those still playing.
    int m_running = 0;
};
