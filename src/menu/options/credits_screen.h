#pragma once

#include "core/component.h"

struct Credits;

// Rolls the credits over the whole stage, again and again, until the player leaves.
class CreditsScreen : public SpriteComponent {
protected:
    void awake() override;

private:
    void generateTextFields(const Credits& credits);
    void addHeader();
    void addBackButton();
    void startTween();

    Sprite* m_containerTexts = nullptr;
};
