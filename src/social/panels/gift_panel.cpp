#include "social/panels/gift_panel.h"

#include "engine/assets/asset_manager.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/online/gift_manager.h"
#include "social/panels/pick_cell.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/sliders/vertical_objects_slider.h"
#include "ui/widgets/title_banner.h"

namespace {

constexpr double HEIGHT = 590;
constexpr Point TITLE_BACKING{380, 40};

// It keeps no id, name or type of its own (`m_facebookID`, `m_facebookName`, `m_giftType`): the panel holds the ids
// beside its cells, the name is drawn, and every gift here is a life.
class GiftCell : public FriendRow {
public:
    explicit GiftCell(const FriendInfo& person) : FriendRow(Game::assets().getTexture("giftBackground"), person.id) {
        addNameLine(
            person.firstName,
            [](const std::string& name) { return phrase("giftSendTo", upperPhrase("notificationItemXLife", 1), name); },
            Styles::notificationCellTitle, 0);
        addHeart();
        pick();
    }
};

// A point smaller for every two letters.
int titleSize(std::string_view title) {
    return 38 - utf8::length(title) / 2;
}

} // namespace

GiftPanel::GiftPanel() : ListPanel(upperPhrase("titleGifts"), titleSize(phrase("titleGifts")), HEIGHT) {
    banner().addBacking(TITLE_BACKING);
}

void GiftPanel::awake() {
    ListPanel::awake();
    Game::facebookManager().shuffleFriendsWithGame();
    for (const FriendInfo& person : Game::facebookManager().friendsWithGame()) {
        if (m_cells.size() < MAX_FRIEND && Game::giftManager().canSendGiftTo(person.id, GiftType::LIFE)) {
            m_cells.push_back(make<GiftCell>(person));
            m_friendIDs.push_back(person.id);
        }
    }
    if (m_cells.empty())
        destroy();
    else
        list().newValues({m_cells.begin(), m_cells.end()});
}

void GiftPanel::onButtonTouched() {
    SocialIds picked;
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i]->isPicked())
            picked.push_back(m_friendIDs[i]);
    Game::facebookManager().sendGiftToFriends(picked);
    destroy();
}
