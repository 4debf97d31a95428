#pragma once

#include "core/component.h"

class ChapterPopups;
struct ObjectiveItem;

// Shows a paused level's objectives, and offers to continue, restart or quit. It stops and starts nothing itself: the
// level does that, and destroys the menu when it resumes.
class PauseMenu : public SpriteComponent {
public:
    explicit PauseMenu(std::vector<ObjectiveItem*> objectives) : m_objectives(std::move(objectives)) {}

private:
    void awake() override;
    void buildMenu();
    void addRibbon(std::string_view phraseKey, int side, Callback onPress);
    Texture drawBanner();
    void slideAway(double toY);
    void slideBack();
    void offerRestart();
    void giveUp(Callback onContinue);

    std::vector<ObjectiveItem*> m_objectives;
    // Its origin is the middle of the stage.
    Sprite* m_menu = nullptr;
    Handle<Tween> m_slide;
    Handle<ChapterPopups> m_popup;
};
