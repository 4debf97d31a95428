#pragma once

#include "core/component.h"

// The word of praise for a long chain of matches.
class FxCombo : public SpriteComponent {
public:
    // 0, 1 or 2, from classy to stupendous.
    explicit FxCombo(int matchLevel);

protected:
    void awake() override;

private:
    int m_matchLevel;
    DisplayObject* m_image = nullptr;
    // The one that runs at the moment.
    Handle<Tween> m_tween;
};
