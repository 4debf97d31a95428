#pragma once

#include "core/component.h"

class ObjectiveBar;
class TweenStack;

// The strip along the bottom of a level, drawn upwards from its origin: the event meter, the main objective's panel and
// the pause button. On a tablet these are three pieces, and the panel can retract; a phone's is one piece: the phone's
// bar, BottomHudBarPhone, is this class's phone build.
class BottomHudBar : public SpriteComponent {
public:
    // Borrows the bar, and puts it in its place at its scale.
    void setMainObjectiveBar(DisplayObject& bar);
    // In the panel's own space.
    Point mainObjectivePlace() const { return m_mainObjectivePlace; }
    static Point mainObjectiveScale();

    // From a point of the stage, unless the meter is full.
    void shootObjectiveMeter(Point from);

    void showMainObjectivePanel();
    void hideMainObjectivePanel();

    // That of its tallest piece, however far the meter's shine or the panel reach.
    double barHeight() const { return m_barHeight; }
    double barWidth() const { return m_barWidth; }

private:
    void awake() override;
    void buildForTablet();
    void buildForPhone();
    Sprite* addPiece(std::string_view texture, double left);
    void addMeter(Sprite& piece, Point position, double scale);
    void addPauseButton(Sprite& piece, Point position);
    void offerRoomBesidePause(const DisplayObject& objective);

    ObjectiveBar* m_meter = nullptr;
    DisplayObject* m_pauseButton = nullptr;
    Sprite* m_panel = nullptr;
    Point m_mainObjectivePlace;
    double m_barHeight = 0;
    double m_barWidth = 0;

    // Only on a tablet.
    Sprite* m_rightPiece = nullptr;
    TweenStack* m_panelQueue = nullptr;
    Rect m_extendedPanel;
    bool m_extended = true;
};
