#pragma once

#include "engine/display/sprite.h"
#include "services/online/social_records.h"

// The photos of up to three friends who stand at one node of a map. A touch spreads them, and the next stacks them.
class FriendPortrait : public Sprite {
public:
    // `isLeft` says that the node is to the left of the stack, which then fans out to the right.
    FriendPortrait(std::vector<FriendInfo> friends, bool isLeft);

private:
    void placePhotos();
    // 1 where the stack fans out to the right, -1 where it is mirrored.
    int direction() const { return m_isLeft ? 1 : -1; }

    std::vector<DisplayObject*> m_portraits;
    bool m_isLeft;
    // The stack is spread.
    bool m_isTouch = false;
};
