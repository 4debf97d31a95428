#include "social/panels/invite_block.h"

#include "engine/text/text_field.h"
#include "social/profile_picture.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/scale9_image.h"

namespace {

constexpr double GIVE = 0.04;
constexpr double DISABLED_ALPHA = 0.7;
constexpr Rect BACKGROUND_GRID{22, 22, 542, 70};
constexpr int IMAGE_SIZE = 38;
constexpr double FRAME_SIZE = 40;
constexpr Color FRAME_COLOR = 0x5A3A22;
constexpr Point IMAGE_AT{-112, 0};
constexpr Rect NAME{-84, -20, 180, 40};
constexpr Point BOX_AT{118, 0};

} // namespace

InviteBlock::InviteBlock(FriendInfo person, bool disabled) : PickCell(GIVE), m_person(std::move(person)) {
    m_disabled = disabled;
    alpha = disabled ? DISABLED_ALPHA : 1;
    auto* touchArea = add<Quad>(BLOCK_WIDTH, BLOCK_HEIGHT);
    touchArea->centerPivot();
    touchArea->alpha = 0;
}

void InviteBlock::setInView(bool inView) {
    if (!inView)
        m_look.destroy();
    else if (!m_look)
        buildLook();
}

void InviteBlock::buildLook() {
    m_look = add<Sprite>();
    m_look->add<Scale9Image>(Game::assets().getTexture("giftBackground"), BACKGROUND_GRID, BLOCK_WIDTH, BLOCK_HEIGHT)
        ->centerPivot();
    auto* frame = m_look->add<Quad>(FRAME_SIZE, FRAME_SIZE, FRAME_COLOR);
    frame->centerPivot();
    frame->setPosition(IMAGE_AT);
    m_look->add<TextField>(NAME.width, NAME.height, m_person.name, Styles::pt20WhiteBlack.withSize(16))
        ->aligned(HAlign::LEFT)
        ->at(NAME.x, NAME.y);
    if (m_disabled)
        addPicture(*m_look, "giftCheckMark", BOX_AT);
    else
        addCheckBox(*m_look, BOX_AT);

    if (!m_picture)
        m_picture = make<ProfilePicture>(m_person.id, IMAGE_SIZE);
    addChild(m_picture);
    m_picture->setPosition(IMAGE_AT);
}
