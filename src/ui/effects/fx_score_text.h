#pragma once

#include "core/component.h"

class TextField;

// A number that pops up where points were scored, and floats away.
class FxScoreText : public SpriteComponent {
public:
    static constexpr Color DEFAULT_COLOR = 0xFEF810;

    FxScoreText(int value, Point at, bool isBigSize = false, Color color = DEFAULT_COLOR);

protected:
    void awake() override;

private:
    void rise();
    void fade();

    TextField* m_text = nullptr;
    int m_value;
    bool m_isBigSize;
    Color m_color;
};
