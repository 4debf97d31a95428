#pragma once

#include "services/online/social_records.h"
#include "ui/widgets/sliders/pooled_horizontal_slider.h"

#include <memory>

// A cell of the friends bar. The entries beyond the last friend invite more.
class FriendCell : public IPoolCell {
public:
    // The banners alternate along the bar.
    static constexpr int BANNER_TYPE_GREEN = 0;
    static constexpr int BANNER_TYPE_BLUE = 1;

    explicit FriendCell(std::shared_ptr<const std::vector<FriendInfo>> friends);

    void reset(int entry) override;
    Point nominalSize() const override { return BOUNDS; }

protected:
    void awake() override;

private:
    static constexpr Point BOUNDS{175, 185};

    void addBanner(int entry, const std::string& name);
    void showFriend(int entry, const FriendInfo& person);
    void showInvitation(int entry);

    std::shared_ptr<const std::vector<FriendInfo>> m_friends;
    // The friend's level and picture are drawn, not kept: nothing asks a cell for them.
    // All that depends on the entry. Its origin is the middle of the cell's top edge.
    Sprite* m_face;
};
