#pragma once

#include "services/online/social_records.h"
#include "social/panels/pick_cell.h"

class Image;
class TextField;

// What a friend's entry in the picker draws, apart from the picture: its backing, the name and the check box. The
// entries near the view borrow one each, so that a list of hundreds draws no more of them than a short list.
class InviteSharedAsset : public Sprite {
public:
    InviteSharedAsset();

    void setPlayerName(const std::string& name);
    DisplayObject* tick() const;
    // A friend who is not to be asked now shows a plain tick, without the box.
    void setDisabled(bool disabled);

    bool available = true;

private:
    TextField* m_name;
    Sprite* m_box;
    Image* m_tick;
    Image* m_plainTick = nullptr;
};

// The looks that one picker's entries share.
class InviteSharedAssets : public Object {
public:
    static constexpr int SHARED_ASSETS = 70;

    InviteSharedAssets();

    // The first one that is free, now taken; null when all are.
    InviteSharedAsset* take();

private:
    std::vector<InviteSharedAsset*> m_assets;
};

// A friend in the picker, centred on its position. It holds a shared look only while it is near the view.
class InviteBlock : public PickCell {
public:
    static constexpr double BLOCK_WIDTH = 290;
    static constexpr double BLOCK_HEIGHT = 58;
    // The entry's centre.
    static constexpr double BLOCK_PIVOTX = BLOCK_WIDTH / 2;
    static constexpr double BLOCK_PIVOTY = BLOCK_HEIGHT / 2;
    static constexpr int IMAGE_SIZE = 38;

    InviteBlock(FriendInfo person, bool disabled, InviteSharedAssets& looks);

    const FriendInfo& person() const { return m_person; }
    // Takes a look on coming into view (`addSharedAsset`), and gives it back on leaving.
    void setInView(bool inView);

private:
    FriendInfo m_person;
    InviteSharedAssets& m_looks;
    // The one it holds. Another entry may take it once it has been given back, so it is forgotten then.
    InviteSharedAsset* m_look = nullptr;
    // Fetched once, with the first look.
    DisplayObject* m_picture = nullptr;
};
