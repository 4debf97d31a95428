#pragma once

#include "core/component.h"

class Image;

// A star, lit or not: of an objective's bar, or of the win summary's row towards the next player level. A bar's star
// flies to the row and lights the next free one there. All of it goes on during a pause.
class SummaryStar : public SpriteComponent {
public:
    struct Settings {
        bool active = true;
        Point position;
        double wakeDelay = 0;
        double scale = 0.4;
        bool glowOnShow = true;
        // Of its row or of its objective.
        bool last = false;
    };

    explicit SummaryStar(const Settings& settings);

    // Set by a bar: releases its next star.
    Callback releaseNext;

    bool isActived() const { return m_active; }
    void setActived(bool active);
    // Counts as lit without looking so, while a star is on its way to it.
    void isActivedNoUpdate(bool active) { m_active = active; }
    bool isTheLastOne() const { return m_settings.last; }

    void glow();
    // Lights up and flies to the row.
    void activeFX();
    // Lights up in place.
    void activeSimpleFX();
    void fadeAndDestroy();

private:
    void awake() override;
    void show();
    Tween& gatherLight();
    void launch();
    void fly();
    void land();
    void goOn(bool rowIsFull);

    Settings m_settings;
    bool m_active;
    Sprite* m_star;
    Image* m_unlit;
    Image* m_unlitGlow;
    Image* m_lit;
    Image* m_litGlow;

    // What flies.
    Sprite* m_effect = nullptr;
    Image* m_effectStar = nullptr;
    Image* m_effectGlow = nullptr;
    Handle<SummaryStar> m_destination;
    Point m_destinationOnStage;
    bool m_fillsRow = false;
};
