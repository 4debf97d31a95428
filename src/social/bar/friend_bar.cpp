/*
 * Builds the bar in one of two forms, a sign-in offer or the arrows, invite button and friends,
 * depending on whether a session is open when it is made. Friends are requested and arrive through
 * a callback, which replaces the whole slider. The bar itself stands at the foot of the stage, so
 * heights within it are negative. The transitions move only the content inside it and switch the
 * bar's visibility around that movement.
 */
#include "social/bar/friend_bar.h"

#include "engine/text/text_field.h"
#include "events/facebook_manager_event.h"
#include "services/online/facebook_manager.h"
#include "social/bar/friend_cell.h"
#include "social/common.h"
#include "social/panels/invite_friends.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/shape_images.h"
#include "ui/widgets/texture_button.h"

#include <algorithm>

namespace {

struct Layout {
    // Both from the sides of the stage.
    double arrowX;
    double margin;
};
constexpr PerDevice<Layout> LAYOUT{.phone = {35, 75}, .tablet = {78, 117}};

// Heights are counted from the foot of the stage.
constexpr double BACKGROUND_HEIGHT = 154;
// Behind the middle piece, so that nothing of the shelf shows through it.
constexpr double UNDERLAY_HEIGHT = 125;
constexpr double UNDERLAY_OVERHANG = 4;
constexpr Color UNDERLAY = 0x0D0D0D;
constexpr double ARROW_Y = -45;
constexpr double INVITE_Y = -134;
constexpr double INVITE_LABEL_SIZE = 12;
constexpr double SIGN_IN_Y = -100;
constexpr double CONNECT_Y = -40;
constexpr Point CONNECT_SIZE{320, 80};
constexpr double VIEW_Y = -157;
constexpr double VIEW_HEIGHT = 250;

constexpr int FEWEST_ENTRIES = 6;
constexpr int POOL_SIZE = 26;
constexpr double CELL_SCALE = 0.75;
constexpr double CELL_SPACING = -8;
constexpr double ARROW_STEP = 200;

// Exceeds both the background's height of 154 and the view's top edge at 157 above the foot, so at
// this offset both lie below the stage.
constexpr double SLIDE_DISTANCE = 164;
constexpr double SLIDE_TIME = 0.6;

} // namespace

FriendBar::FriendBar() : m_content(add<Sprite>()) {
    y = Constants::GameHeight();
    visible = false;
    // The screen beneath builds itself anew on a sign-in; until then the bar fills in what it can.
    addAppListener(events::FacebookManagerEvent::FACEBOOK_CONNECTED, [this] {
        m_signIn.destroy();
        requestFriends();
    });
    addBackground();
    // Nothing is requested without a session; the listener above does that once the connection is
    // made.
    if (!Game::facebookManager().isSessionOpen()) {
        addSignIn();
        return;
    }
    addControls();
    requestFriends();
}

void FriendBar::requestFriends() {
    // The callback holds a bare `this` and may be due after the bar has gone, hence whileAlive
    // around it.
    Game::facebookManager().requestUpdateFriends(whileAlive(*this, [this] { onFriendsUpdated(); }));
}

void FriendBar::addBackground() {
    const double middleY = -BACKGROUND_HEIGHT / 2;
    Image* middle = social::addMenuPicture(*m_content, "friends_bar_background_2", {Constants::CenterX(), middleY});
    // The middle piece has to exist first, since its width sets this one's; index 0 then puts the
    // underlay behind it.
    m_content->addChildAt(make<RectShape>(Point{Constants::CenterX(), -UNDERLAY_HEIGHT / 2},
                                          middle->width() + UNDERLAY_OVERHANG, UNDERLAY_HEIGHT,
                                          ShapeStyle{.fill = UNDERLAY}),
                          0);
    if (Constants::isPhone())
        return;
    // End, middle and mirrored end side by side from the left edge; the three are as wide as the stage.
    Image* left = social::addMenuPicture(*m_content, "friends_bar_background_1", {0, middleY});
    // Pictures are placed by their middles, so each x is the widths to its left plus half its own.
    // With ends of 100 and a middle of 800, the three stand at 50, 500 and 950.
    left->x = left->width() / 2;
    middle->x = left->width() + middle->width() / 2;
    Image* right = social::addMenuPicture(*m_content, "friends_bar_background_1", {0, middleY});
    right->x = left->width() + middle->width() + right->width() / 2;
    right->scaleX = -1;
}

void FriendBar::addControls() {
    for (const int side : {-1, 1}) {
        // The slider is looked up at each press, because it is absent until the friends arrive and
        // replaced when they arrive again. The right arrow passes -200 and the left one 200.
        const auto scroll = [this, side] {
            if (m_slider)
                m_slider->go(-side * ARROW_STEP);
        };
        m_content->add<TextureButton>(Game::assetsMenu().getTexture("friends_bar_arrow"), scroll, side < 0)
            ->setPosition(Constants::CenterX() + side * (Constants::CenterX() - LAYOUT->arrowX), ARROW_Y);
    }

    auto* invite = m_content->add<TextureButton>(Game::assetsMenu().getTexture("friends_bar_button"),
                                                 [] { InviteFriends::open(); });
    invite->setPosition(Constants::CenterX(), INVITE_Y);
    invite
        ->add<TextField>(invite->width() - 30, 20, phrase("inviteMoreFriend"),
                         Styles::whiteBlack14.withSize(INVITE_LABEL_SIZE))
        ->centeredAt(0, -1);
}

void FriendBar::addSignIn() {
    m_signIn = m_content->add<Sprite>();
    m_signIn->add<TextField>(600, 30, upperPhrase("friendsSignIn"), Styles::whiteBlack20)
        ->centeredAt(Constants::CenterX(), SIGN_IN_Y);
    social::addConnectButton(*m_signIn.get(), {Constants::CenterX(), CONNECT_Y}, CONNECT_SIZE, "friendsBar");
}

void FriendBar::onFriendsUpdated() {
    const auto friends = std::make_shared<const std::vector<FriendInfo>>(Game::facebookManager().friendsWithGame());
    // One more than the friends leaves at least one blank entry to invite from: no friends give 6
    // blanks, 5 friends give 6 entries with one blank, and 9 give 10.
    const int entries = std::max(FEWEST_ENTRIES, static_cast<int>(friends->size()) + 1);
    const Rect view{0, 0, Constants::GameWidth() - 2 * LAYOUT->margin, VIEW_HEIGHT};
    m_slider.destroy();
    m_slider =
        m_content->add<PooledHorizontalSlider>([friends](Object& owner) { return owner.make<FriendCell>(friends); },
                                               entries, POOL_SIZE, view, CELL_SPACING, CELL_SCALE);
    m_slider->setPosition(LAYOUT->margin, VIEW_Y);
}

void FriendBar::transitionIn() {
    // A slide out that is still running has to go first, or its completion would hide the bar that
    // has just come in.
    m_slide.destroy();
    visible = true;
    m_content->y = SLIDE_DISTANCE;
    m_slide = tween(defaultJuggler(), m_content, SLIDE_TIME).yTo(0).ease(Ease::OUT);
}

void FriendBar::transitionOut() {
    m_slide.destroy();
    // Starts from wherever the content stands, so leaving in the middle of a slide in does not
    // jump. The bar stays visible until the end, or the movement would not be seen.
    m_slide = tween(defaultJuggler(), m_content, SLIDE_TIME).yTo(SLIDE_DISTANCE).ease(Ease::OUT).onComplete([this] {
        visible = false;
    });
}
