#pragma once

#include "core/events/event.h"
#include "tutorial/tutorial_state.h"

// A tutorial that lets the player play the level until something happens, and then goes on.
class HandBackTutorial : public TutorialState {
public:
    using TutorialState::TutorialState;

protected:
    // Leaves the screen, starts play, and returns when the event is sent.
    Script handBackUntil(const Event<void()>& event);
    void takeOver();

private:
    Signal<> m_eventCame;
};

// Teaches the book gems, and then the bonus game that they start.
class BossTutorial : public HandBackTutorial {
public:
    BossTutorial(const TutorialDefinition& definition, const TutorialKind& kind);

private:
    Script holdStep() override;
};

// Teaches the event meter, and then what a full one does.
class FillMeterTutorial : public HandBackTutorial {
public:
    using HandBackTutorial::HandBackTutorial;

private:
    Script holdStep() override;
};
