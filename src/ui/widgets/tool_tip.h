#pragma once

#include "core/component.h"

// A small label with an arrow, which stands below its target or, near the foot of the stage, above it. Only a pointer
// that can rest shows one, so it draws and places itself at once, in the game's look: there is no general ToolTip with
// positionToolTip, drawToolTip, disposeToolTip and calculateToolTipPosition steps, no MIN_WIDTH, MIN_HEIGHT or
// MAX_HEIGHT, and no root hooks addToolTip and focusToolTip.
class ZK_ToolTip : public SpriteContainer {
public:
    // The target is in stage coordinates, and so is the tooltip's position.
    ZK_ToolTip(const std::string& text, const Rect& target);
};

// A widget that explains itself while a pointer rests on it. Only the web device kind has a pointer that can.
class IToolTip : public SpriteComponent {
public:
    const std::string& toolTipText() const { return m_toolTipText; }
    // An empty text and a missing phrase are ignored.
    void setToolTipText(const std::string& text);
    // Null unless it shows.
    ZK_ToolTip* toolTip() const { return m_toolTip; }

protected:
    static bool canHover();

    void awake() override;
    void onMouseRollOver(Point position) override;
    void onMouseRollOut(Point position) override;

private:
    std::string m_toolTipText;
    Handle<ZK_ToolTip> m_toolTip;
};
