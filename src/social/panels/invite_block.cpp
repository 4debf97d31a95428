/*
 * Draws the entries of the friend picker with a fixed pool of looks that pass from one entry to
 * another. An entry coming into view takes a free look, fills in its own name and state, and hands
 * the look's tick to its PickCell base. On leaving, it marks the look free and forgets it. The
 * friend, the picture and the touch area stay with the entry.
 */
#include "social/panels/invite_block.h"

#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "social/profile_picture.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/scale9_image.h"

namespace {

constexpr double GIVE = 0.04;
constexpr double DISABLED_ALPHA = 0.7;
// The look is smaller than the entry by a margin, so that neighbours stand apart.
constexpr double LOOK_MARGIN = 6;
constexpr Rect BACKGROUND_GRID{22, 22, 542, 70};
// The picture's top left corner, from the entry's centre.
constexpr Point IMAGE_CORNER{-134, -20};
// The picture is placed by its middle: half of 38 is 19, so it is at (-115, -1).
constexpr Point IMAGE_AT = IMAGE_CORNER + Point{InviteBlock::IMAGE_SIZE / 2.0, InviteBlock::IMAGE_SIZE / 2.0};
constexpr double FRAME_SIZE = 40;
constexpr Color FRAME_COLOR = 0x5A3A22;
// Runs from -84 to 96, between the picture's right edge at -96 and the check box placed at 118.
constexpr Rect NAME{-84, -20, 180, 40};
constexpr Point BOX_AT{118, 0};

} // namespace

InviteSharedAsset::InviteSharedAsset() {
    add<Scale9Image>(Game::assets().getTexture("giftBackground"), BACKGROUND_GRID,
                     InviteBlock::BLOCK_WIDTH - LOOK_MARGIN, InviteBlock::BLOCK_HEIGHT - LOOK_MARGIN)
        ->centerPivot();
    auto* frame = add<Quad>(FRAME_SIZE, FRAME_SIZE, FRAME_COLOR);
    frame->centerPivot();
    frame->setPosition(IMAGE_AT);
    m_name = add<TextField>(NAME.width, NAME.height, "", Styles::pt20WhiteBlack.withSize(16));
    m_name->aligned(HAlign::LEFT)->at(NAME.x, NAME.y);
    m_box = add<Sprite>();
    addPicture(*m_box, "giftCheckBox", BOX_AT);
    m_tick = addPicture(*m_box, "giftCheckMark", BOX_AT);
}

void InviteSharedAsset::setPlayerName(const std::string& name) {
    const TextBox box{.size = m_name->boxSize(), .hAlign = HAlign::LEFT};
    m_name->setText(cutNameToFit(name, m_name->style(), box, Styles::SMALLEST_NAME));
}

DisplayObject* InviteSharedAsset::tick() const {
    return m_tick;
}

// A look keeps the state of the entry that had it last, so both the box and the plain tick are set
// whichever way the flag goes. The plain tick is made only when a look first serves a disabled
// entry, and is hidden or shown from then on.
void InviteSharedAsset::setDisabled(bool disabled) {
    m_box->visible = !disabled;
    if (disabled && !m_plainTick)
        m_plainTick = addPicture(*this, "giftCheckMark", BOX_AT);
    if (m_plainTick)
        m_plainTick->visible = disabled;
}

InviteSharedAssets::InviteSharedAssets() {
    // Kept, since a look has no parent until an entry first takes it.
    for (int i = 0; i < SHARED_ASSETS; ++i)
        m_assets.push_back(keep(make<InviteSharedAsset>()));
}

InviteSharedAsset* InviteSharedAssets::take() {
    for (InviteSharedAsset* look : m_assets) {
        if (look->available) {
            look->available = false;
            return look;
        }
    }
    return nullptr;
}

InviteBlock::InviteBlock(FriendInfo person, bool disabled, InviteSharedAssets& looks)
    : PickCell(GIVE), m_person(std::move(person)), m_looks(looks) {
    m_disabled = disabled;
    alpha = disabled ? DISABLED_ALPHA : 1;
    // The look comes and goes, so the entry has a transparent area of its own, as large as the
    // whole block, to be touched by.
    auto* touchArea = add<Quad>(BLOCK_WIDTH, BLOCK_HEIGHT);
    touchArea->centerPivot();
    touchArea->alpha = 0;
}

void InviteBlock::setInView(bool inView) {
    if (!inView) {
        if (m_look) {
            // It stays where it is until another entry takes it.
            m_look->available = true;
            m_look = nullptr;
            // The tick belongs to the look, which may soon show another friend, so this entry must
            // not go on changing it.
            setTick(nullptr);
        }
        return;
    }
    // An entry that has a look keeps it, so repeated calls do no harm. If the pool has none free,
    // the entry stays without one and tries again at the next call.
    if (m_look || !(m_look = m_looks.take()))
        return;

    m_look->setPlayerName(m_person.name);
    m_look->setDisabled(m_disabled);
    addChild(m_look);
    setTick(m_look->tick());
    if (!m_picture) {
        // Here a picture that cannot be had leaves its frame empty.
        m_picture = make<ProfilePicture>(m_person.id, IMAGE_SIZE, false);
        m_picture->setPosition(IMAGE_AT);
    }
    // Added after the look at every take, so that it is drawn over the look's frame.
    addChild(m_picture);
}
