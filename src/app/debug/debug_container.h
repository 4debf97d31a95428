#pragma once

#include "core/component.h"

// The developer's panel: a column of buttons that change the running game, and the frame statistics. The D key hides
// and shows it.
class DebugContainer : public SpriteComponent {
public:
    DebugContainer();

protected:
    void awake() override;

private:
    void addActions();
    void addAction(std::string label, Callback action);
    void toggle();
    void showRewardPopup();
    void showSharePopup();
    void removeGem();

    SpriteContainer* m_buttonsContainer;
    DisplayObject* m_statistics;
    Handle<Tween> m_tween;
};
