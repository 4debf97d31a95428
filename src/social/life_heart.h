#pragma once

#include "core/component.h"

#include <string>

// The heart on a friend's cell, which sends that friend a life. It is a check mark until another may be sent.
class LifeHeart : public Actor<Sprite> {
public:
    LifeHeart(std::string friendId, const std::string& friendName);

private:
    void onHeartEnabledPressed() const;
    void checkGiftIcon();

    std::string m_friendId;
    DisplayObject* m_heart;
    DisplayObject* m_checkMark;
};
