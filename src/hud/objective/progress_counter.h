#pragma once

#include "core/component.h"

class TextField;
struct ObjectiveItem;

// The badge above the main objective's bar that counts what is done, or what is still to do.
class ProgressCounter : public SpriteComponent {
public:
    // Whether the objective asks for one.
    static bool suits(const ObjectiveItem& objective);

    explicit ProgressCounter(const ObjectiveItem& objective);

private:
    void updateProgressField();
    void pulse();

    const ObjectiveItem& m_objective;
    TextField* m_text;
    Handle<Tween> m_pulse;
};
