#pragma once

#include "core/component.h"

class TweenStack;
struct ObjectiveItem;

// What the objective asks for, in the player's language and in capitals.
std::string describeObjective(const ObjectiveItem& objective);

// The banner that greets a completed secondary objective, and then removes itself.
class FxObjective : public SpriteComponent {
public:
    FxObjective(const std::string& text, int stars);

private:
    void awake() override;

    Sprite* m_container;
    DisplayObject* m_image;
    std::string m_text;
    int m_stars;
    TweenStack* m_tween = nullptr;
};
