#pragma once

#include "services/online/social_records.h"
#include "social/panels/list_panel.h"

class PickCell;

// Offers to send a life each to a few friends, chosen by chance. If nobody can be sent one, it closes before it is
// seen.
class GiftPanel : public ListPanel {
public:
    static constexpr size_t MAX_FRIEND = 4;

    GiftPanel();

protected:
    void awake() override;
    void onButtonTouched() override;

private:
    // In the same order.
    std::vector<PickCell*> m_cells;
    SocialIds m_friendIDs;
};
