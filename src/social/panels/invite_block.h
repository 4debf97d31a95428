#pragma once

#include "services/online/social_records.h"
#include "social/panels/pick_cell.h"

// A friend in the picker, centred on its position. It has a look only while it is near the view, so that a list of
// hundreds costs no more than a short one.
class InviteBlock : public PickCell {
public:
    static constexpr double BLOCK_WIDTH = 290;
    static constexpr double BLOCK_HEIGHT = 58;

    InviteBlock(FriendInfo person, bool disabled);

    const FriendInfo& person() const { return m_person; }
    void setInView(bool inView);

private:
    void buildLook();

    FriendInfo m_person;
    Handle<Sprite> m_look;
    // Fetched once, when the entry is first in view.
    DisplayObject* m_picture = nullptr;
};
