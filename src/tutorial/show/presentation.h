#pragma once

#include "tutorial/show/presenter.h"

class SpeechBubble;
struct TutorialStep;

// Directs a tutorial's speech bubble and, except on phones, its presenter.
class Presentation : public Object {
public:
    // Adds both to the tutorial, hidden.
    Presentation(Sprite& tutorial, const std::string& characterId);

    // Runs the step's animation chain, and takes the last bubble away.
    Script prepare(const TutorialStep& step);
    Script speak(const TutorialStep& step);
    // The bubble goes, and then the presenter.
    Script leave();

    SpeechBubble& bubble() const { return *m_bubble; }
    void raisePresenter();
    void relaxPresenter();

private:
    Script parseAnimationSequence(std::string chain);
    Script showCharacter(Presenter::Side side);
    Script hideCharacter(Presenter::Side side);
    Point bubblePosition(const TutorialStep& step) const;

    Presenter* m_presenter;
    SpeechBubble* m_bubble;
    Presenter::Side m_side = Presenter::LEFT;
};
