#include "stories/pan/mechanics/volleyball_bubble.h"

#include "engine/runtime.h"
#include "events/chapter_state.h"
#include "models/level/space_points.h"
#include "stories/pan/cues.h"

#include <algorithm>

namespace pan {
namespace {

constexpr double HEIGHT = 25;
constexpr double HALF_FLIGHT = 0.75;
constexpr double TOP_SCALE = 1.75;

// From 1 to 7 on the left side of the ring, going up, and on the right, going down; 0 or over 7 elsewhere.
int placeOnSide(int slot) {
    constexpr int HALF_RING = 16;
    return slot % HALF_RING;
}

bool isOnSide(int slot) {
    return placeOnSide(slot) >= 1 && placeOnSide(slot) <= 7;
}

} // namespace

void VolleyballBubble::awake() {
    SpriteComponent::awake();
    const SpacePoints* rings = appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull();
    if (!rings)
        return;
    const std::vector<Slot>& garden = rings->gardenSpace.slot;
    for (const Slot& slot : garden)
        m_path.emplace_back(slot.x, slot.y);
    const auto first = std::find_if(garden.begin(), garden.end(),
                                    [](const Slot& slot) { return slot.type == SpacePoints::VOLLEYBALL; });
    if (first == garden.end())
        return;

    m_ball = addChild(scenery::image(*this, "b04_ch04_bubble"));
    m_ball->y = -HEIGHT;
    setPosition(first->x, first->y);
    spawn(first->id).run(*this);
    addAppListener(events::VolleyballBubble::PASS_BALL, &VolleyballBubble::passTo);
    runtime().frame.connect(this, [this] {
        if (m_slot)
            m_ball->y = m_float.next() - HEIGHT;
    });
}

Script VolleyballBubble::spawn(int slot) {
    co_await scenery::popIn(*this, 1, Level::juggler(), 1);
    restOn(slot);
}

void VolleyballBubble::passTo(int slot) {
    // A mermaid who names no slot of the garden keeps the ball where it is. A pass while the ball pops in or flies is
    // ignored: a second flight over the first would land it on one slot while it counts itself on another.
    if (m_slot && m_slot != slot && slot >= 0 && slot < std::ssize(m_path))
        fly(slot, m_path[slot]).run(*this);
}

Script VolleyballBubble::fly(int slot, Point to) {
    Juggler& clock = Level::juggler();
    m_slot.reset();
    // On its way to a side's first slot it crosses a corner of the board.
    joinLayer(isOnSide(slot) && placeOnSide(slot) > 1);

    const Point middle = (position() + to) * 0.5;
    tween(clock, this, HALF_FLIGHT).xTo(middle.x).scaleTo(TOP_SCALE);
    co_await tween(clock, this, HALF_FLIGHT).yTo(middle.y).ease(Ease::IN);
    tween(clock, this, HALF_FLIGHT).xTo(to.x).scaleTo(1);
    co_await tween(clock, this, HALF_FLIGHT).yTo(to.y).ease(Ease::OUT);
    restOn(slot);
}

void VolleyballBubble::restOn(int slot) {
    m_slot = slot;
    appBroadcast(events::VolleyballMermaid::GIVE_BALL_TO.at(slot));
    joinLayer(isOnSide(slot));
}

void VolleyballBubble::joinLayer(bool amongElements) {
    appBroadcast(amongElements ? events::ChapterState::PUSH_ELEMENT_CONTAINER : events::ChapterState::PUSH_OVER, this);
}

} // namespace pan
