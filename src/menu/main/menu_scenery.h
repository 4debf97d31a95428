#pragma once

#include "core/component.h"

// The game's logo, centred on its position and bobbing gently.
class LogoMenu : public SpriteComponent {
public:
    LogoMenu();

private:
    int m_frames = 0;
};

// The dark foliage that frames the library on a tablet, and settles into place as the screen opens.
class MainForeground : public SpriteComponent {
protected:
    void awake() override;
};
