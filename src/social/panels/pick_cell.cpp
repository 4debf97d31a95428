/*
 * Turns touches on a list row into picks, and lays out a friend's row on top of that. onTouch()
 * tells a tap from a drag, and its taps go through setPicked(), which changes the pick and the
 * tick together. FriendRow places the picture, the lines, the item and the check box at fixed
 * points, and its subclasses choose what to fill in.
 */
#include "social/panels/pick_cell.h"

#include "engine/text/text_field.h"
#include "social/profile_picture.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"

#include <cmath>

namespace {

// Compared with the distance cut to a whole number: 10.9 px still counts as a tap, 11 px is a
// drag.
constexpr int DRAG_DISTANCE = 10;

constexpr double ROW_GIVE = 0.05;
constexpr int IMAGE_SIZE = 86;
constexpr double FRAME_SIZE = 88;
constexpr double FRAME_ALPHA = 0.3;
constexpr double HEART_SCALE = 0.35;
constexpr Point IMAGE_AT{60, 57};
constexpr double TEXT_X = 116;
// Not 400: the 88 px frame, a 400 px line, the item (the heart at 0.35 is 77 px, the padlock 64) and the 44 px tick
// need 596 px side by side, more than the list's 590 px view, so the line ends where the item begins.
constexpr double TEXT_WIDTH = 325;
// The item is centred here, so the 77 px heart begins at 481 - 38.5 = 442.5, just after the text's
// end at 116 + 325 = 441.
constexpr Point ITEM_AT{481, 54};
constexpr Point BOX_AT{547, 54};
constexpr Rect HINT{379, 85, 190, 18};

double lineHeight(const TextFieldStyle& style) {
    return style.size + 10;
}

} // namespace

PickCell::PickCell(double touchScale) : m_touchScale(touchScale) {
    touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
}

// On a disabled cell even setPicked(true) leaves it unpicked.
void PickCell::setPicked(bool picked) {
    m_picked = picked && !m_disabled;
    if (m_tick)
        m_tick->visible = m_picked;
}

void PickCell::addCheckBox(Sprite& parent, Point center) {
    addPicture(parent, "giftCheckBox", center);
    setTick(addPicture(parent, "giftCheckMark", center));
}

// The new tick takes on the present state at once, so it is right even if the cell was picked
// before it came.
void PickCell::setTick(DisplayObject* tick) {
    m_tick = tick;
    if (tick)
        tick->visible = m_picked;
}

void PickCell::onTouch(const Touch& touch) {
    if (m_disabled)
        return;
    const Point way = touch.position - touch.start;
    if (touch.began()) {
        m_moved = false;
        setScale(1 - m_touchScale);
    } else if (touch.moved() && static_cast<int>(std::hypot(way.x, way.y)) > DRAG_DISTANCE) {
        // Stays set until the next touch begins, so a drag that returns to its start doesn't count
        // as a tap.
        m_moved = true;
        setScale(1);
    } else if (touch.ended()) {
        setScale(1);
        if (!m_moved)
            setPicked(!m_picked);
    }
}

FriendRow::FriendRow(const Texture& background, const std::string& friendId) : PickCell(ROW_GIVE) {
    add<Image>(background);
    auto* frame = add<Quad>(FRAME_SIZE, FRAME_SIZE, BLACK);
    frame->centerPivot();
    frame->setPosition(IMAGE_AT);
    frame->alpha = FRAME_ALPHA;
    add<ProfilePicture>(friendId, IMAGE_SIZE)->setPosition(IMAGE_AT);
    addCheckBox(*this, BOX_AT);
}

// The box is centred on `middleY`: a style of size 20 gets a 30 px box, and with a `middleY` of 16
// its top is at 57 + 16 - 15 = 58.
void FriendRow::addLine(const std::string& text, const TextFieldStyle& style, double middleY) {
    const double boxHeight = lineHeight(style);
    add<TextField>(TEXT_WIDTH, boxHeight, text, style)
        ->aligned(HAlign::LEFT)
        ->at(TEXT_X, IMAGE_AT.y + middleY - boxHeight / 2);
}

void FriendRow::addNameLine(const std::string& name, const std::function<std::string(const std::string&)>& compose,
                            const TextFieldStyle& style, double middleY) {
    // Has to match the box that addLine() makes, or the name would be cut for a different width
    // than it is drawn in.
    const TextBox box{.size = {TEXT_WIDTH, lineHeight(style)}, .hAlign = HAlign::LEFT};
    addLine(cutNameToFit(name, compose, style, box, Styles::SMALLEST_NAME), style, middleY);
}

void FriendRow::addItem(const Texture& picture, double scale) {
    auto* item = add<Image>(picture);
    item->centerPivot();
    item->setPosition(ITEM_AT);
    item->setScale(scale);
}

void FriendRow::addHeart() {
    addItem(Game::assets().getTexture("ui_display_life_heart"), HEART_SCALE);
}

void FriendRow::addHint(const std::string& text) {
    add<TextField>(HINT.width, HINT.height, text, Styles::notificationCellTap)
        ->aligned(HAlign::RIGHT)
        ->at(HINT.x, HINT.y);
}
