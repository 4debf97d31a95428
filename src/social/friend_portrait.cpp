/*
 * Shows a few friends as a stack of photos that one touch spreads out and the next gathers again.
 * The constructor picks and adds the photos, and placePhotos sets their places from m_isTouch
 * whenever that changes.
 */
#include "social/friend_portrait.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"
#include "engine/random.h"
#include "social/common.h"
#include "social/profile_picture.h"
#include "ui/widgets/tool_tip.h"

namespace {

constexpr size_t MOST_PHOTOS = 3;
constexpr double STACKED_PITCH = 15;
constexpr double SPREAD_PITCH = 25;

// One photo, in a frame that points to the left.
class FaceBookPhoto : public IToolTip {
public:
    // The picture is centred on its place, so half of it (`IMAGE_PIVOT`) is never needed.
    static constexpr int IMAGE_SIZE = 22;
    static constexpr Point FRAME_PIVOT{25, 15};

    explicit FaceBookPhoto(const FriendInfo& person) : m_name(person.firstName + " " + person.lastName) {
        social::addMenuPicture(*this, "nodeMapfriendIcon")->setPivot(FRAME_PIVOT.x, FRAME_PIVOT.y);
        // The name becomes a tooltip only once the picture has arrived.
        add<ProfilePicture>(person.id, IMAGE_SIZE)->arrived.connect(this, [this] { onImageReceived(); });
    }

private:
    void onImageReceived() { setToolTipText(m_name); }

    std::string m_name;
};

} // namespace

FriendPortrait::FriendPortrait(std::vector<FriendInfo> friends, bool isLeft) : m_isLeft(isLeft) {
    if (friends.size() > MOST_PHOTOS) {
        // Shuffled before the cut, so that any of the friends may be among the three. The list is
        // the constructor's own copy, so the caller's order is untouched.
        PellarUtils::randomize(friends);
        friends.resize(MOST_PHOTOS);
    }
    for (const FriendInfo& person : friends) {
        m_portraits.push_back(make<FaceBookPhoto>(person));
        m_portraits.back()->scaleX = direction();
        // Each photo goes in at the back, which leaves the first one on top.
        addChildAt(m_portraits.back(), 0);
    }
    placePhotos();
    touched.connect(this, [this](const Touch& touch) {
        if (!touch.began())
            return;
        m_isTouch = !m_isTouch;
        placePhotos();
    });
}

void FriendPortrait::placePhotos() {
    // The first photo stays at 0; three stand at 0, 15 and 30 when stacked and at 0, 25 and 50
    // when spread, times direction().
    for (int i = 0; i < std::ssize(m_portraits); ++i)
        m_portraits[i]->x = direction() * i * (m_isTouch ? SPREAD_PITCH : STACKED_PITCH);
}
