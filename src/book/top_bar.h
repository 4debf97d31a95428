#pragma once

#include "core/component.h"

class DisplayCoins;
class DisplayLevel;
class DisplayLife;
class NotificationButton;
class TextureButton;

// The strip along the top of the book screens: lives, player level, coins and three buttons, which all slide in.
class BookTopBar : public Actor<Sprite> {
public:
    explicit BookTopBar(Callback onHome);

private:
    template <class Kind>
    Kind* addButton(std::string_view picture, std::string_view toolTip, int place, Callback onTap);
    void slideIn(DisplayObject* part, Point to, Point fromOffset, double delay = 0);

    DisplayLife* m_displayLife = nullptr;
    DisplayLevel* m_displayLevel = nullptr;
    DisplayCoins* m_displayCoins = nullptr;
    TextureButton* m_backButton = nullptr;
    NotificationButton* m_notificationsButton = nullptr;
    TextureButton* m_settingsButton = nullptr;
};
