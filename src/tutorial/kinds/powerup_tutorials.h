#pragma once

#include "tutorial/tutorial_state.h"

// Lends the player one power-up B, and has them use it.
class FableFuryTutorial : public TutorialState {
public:
    FableFuryTutorial(const TutorialDefinition& definition, const TutorialKind& kind);

private:
    Script holdStep() override;
    void presentingStep() override;
    Script triggerTutorialTouchProgression(const TutorialStep& step) override;
    void successfulGemClickProgress(Gem& gem) override;
    void onDestroy() override;

    void lend();
    void placeAbove();
    // Does nothing before the loan or after it is spent.
    void countLoanInStock(bool counted);

    // What the player has of their own, for as long as the loan lasts.
    std::optional<int> m_ownStock;
};

// Has the player pick a power-up before a level.
class PurchasePowerupTutorial : public TutorialState {
public:
    using TutorialState::TutorialState;

private:
    Rect touchArea(const TutorialStep& step) const override;
    Script triggerTutorialTouchProgression(const TutorialStep& step) override;
};
