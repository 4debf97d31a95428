#pragma once

#include "core/component.h"

#include <string>
#include <vector>

class ObjectivesPopup;
class PowerupSelect;

// The last step before a level: the player looks at its objectives, picks power-ups and presses play. Its owner adds it
// where its origin is the stage's, and calls transitionIn at once. An owner that starts the level itself registers for
// events::ChapterPopups::ON_PLAY on the popup.
class ChapterPopups : public SpriteComponent {
public:
    static constexpr double TWEEN_TIME = 0.25;
    static constexpr double FADE_TWEEN_TIME = 0.2;
    static constexpr double LEADERBOARD_HEIGHT = 205;

    // `chapterClass` is a chapter's `callClass` or its plain id.
    ChapterPopups(const std::string& chapterClass, int level, bool showLeaderboard = true);

    // If set, the close button calls this, and the owner closes the popup. The back key never calls it.
    Callback onCloseCallback;
    // No owner asks for the strip's leaderboard, so the popup does not hand it out.

    // Grows out of a point of the stage.
    void transitionIn(Point from = {});
    // Shrinks back into it, and destroys the popup.
    void transitionOut();

protected:
    void awake() override;

private:
    void addLeaderboardStrip();
    void ignoreInput();
    void showObjectives();
    void hideObjectives();
    void close();
    void play();

    std::string m_chapterId;
    int m_level;
    Point m_appearPoint;
    DisplayObject* m_backdrop = nullptr;
    Sprite* m_strip = nullptr;
    PowerupSelect* m_panel = nullptr;
    ObjectivesPopup* m_objectives = nullptr;
    Handle<Tween> m_panelArrival;
};
