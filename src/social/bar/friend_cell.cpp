/*
 * Draws one cell of the bar, which the slider can point at a different entry through reset. The
 * constructor lays down what stays the same for all entries, and reset empties m_face and fills it
 * with either a friend or an invitation. The list of friends is shared with the other cells and
 * only read.
 */
#include "social/bar/friend_cell.h"

#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "services/game.h"
#include "social/common.h"
#include "social/life_heart.h"
#include "social/panels/invite_friends.h"
#include "social/profile_picture.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"

#include <algorithm>

namespace {

constexpr int IMAGE_SIZE = 100;
constexpr double TEXT_WIDTH = 135;

// High in its bounds, which the bar's view centres on a line that leaves the card no room below.
constexpr double BACKGROUND_Y = 53;
constexpr double BANNER_Y = -8;
constexpr double NAME_Y = -10;
constexpr double NAME_HEIGHT = 24;
constexpr double IMAGE_Y = 43;
constexpr double LEVEL_Y = 102;
constexpr double TITLE_Y = 115;
constexpr double ADD_Y = 110;
constexpr Point HEART_AT{55, 26};

} // namespace

FriendCell::FriendCell(std::shared_ptr<const std::vector<FriendInfo>> friends) : m_friends(std::move(friends)) {
    const double middle = BOUNDS.x / 2;
    social::addMenuPicture(*this, "fb_cell_background", {middle, BACKGROUND_Y});
    // Lies beneath m_face, so it shows wherever no profile picture covers it, as on an invitation.
    social::addMenuPicture(*this, "default_portrait", {middle, IMAGE_Y});
    m_face = add<Sprite>();
    m_face->x = middle;
}

void FriendCell::awake() {
    IPoolCell::awake();
    touchable = true;
}

void FriendCell::reset(int entry) {
    // Without this, the pieces of the entry shown before would remain under the new ones.
    m_face->destroyChildren();
    // The entries beyond the last friend are blank: they invite more.
    const bool isBlank = entry >= std::ssize(*m_friends);
    // With 3 friends, entries 0 to 2 show them and 3 onwards invite, so the index below stays in
    // range.
    if (isBlank)
        showInvitation(entry);
    else
        showFriend(entry, (*m_friends)[entry]);
}

void FriendCell::addBanner(int entry, const std::string& name) {
    // The colour goes by the entry and not by the cell, so it stays put when cells are reused:
    // entry 4 is green and 5 is blue.
    const int bannerType = entry % 2;
    social::addMenuPicture(*m_face, bannerType == BANNER_TYPE_GREEN ? "fb_green_banner" : "fb_blue_banner",
                           {0, BANNER_Y});
    const TextBox box{.size = {TEXT_WIDTH, NAME_HEIGHT}};
    // The name is put in capitals before it is cut, so that the fit is measured on the text and
    // box that are drawn.
    m_face
        ->add<TextField>(box.size.x, box.size.y,
                         cutNameToFit(utf8::upper(name), Styles::portraitName, box, Styles::SMALLEST_NAME),
                         Styles::portraitName)
        ->centeredAt(0, NAME_Y);
}

void FriendCell::showFriend(int entry, const FriendInfo& person) {
    m_face->add<ProfilePicture>(person.id, IMAGE_SIZE)->y = IMAGE_Y;
    addBanner(entry, person.firstName);

    // A level below 1 counts as 1, in the number and in the phrase key alike: 0 shows "LEVEL 1"
    // and asks for "levelTitle1".
    const int level = std::max(1, person.level);
    m_face->add<TextField>(TEXT_WIDTH, 22, "LEVEL " + std::to_string(level), Styles::portraitLevel)
        ->centeredAt(0, LEVEL_Y);
    m_face->add<TextField>(TEXT_WIDTH, 18, upperPhrase("levelTitle" + std::to_string(level)), Styles::portraitRank)
        ->centeredAt(0, TITLE_Y);
    m_face->add<LifeHeart>(person.id, person.firstName)->setPosition(HEART_AT);
}

void FriendCell::showInvitation(int entry) {
    addBanner(entry, phrase("friendsInvite"));
    auto* button = m_face->add<BaseButton>(
        phrase("add"), [] { InviteFriends::open(); }, 110, 29, BaseButton::COLOR_SMALL_BLUE, BaseButton::NO_ICON, 14);
    button->y = ADD_Y;
    button->setToolTipText(phrase("toopTip_inviteFriend"));
}
