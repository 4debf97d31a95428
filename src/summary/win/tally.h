#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

class TextField;

// The title of a won level, which pops up in the middle of the stage and settles at its top.
class SummaryRoundComplete : public SpriteComponent {
    void awake() override;
    Script play();
};

// The level's score, counted up from 0.
class SummaryScore : public SpriteComponent {
public:
    // The score shown, in whole points; the tally drives it.
    int actualScore() const { return m_actualScore; }
    void setActualScore(double score);

private:
    void awake() override;
    Script play();

    TextField* m_number = nullptr;
    int m_actualScore = 0;
};

// A few seconds of fireworks all over the stage. It removes itself.
class SummaryFireworks : public SpriteComponent {
    void awake() override;
    Script play();
};
