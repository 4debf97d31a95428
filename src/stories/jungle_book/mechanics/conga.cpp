#include "stories/jungle_book/mechanics/conga.h"

#include "engine/animation/script.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "stories/jungle_book/characters/looks.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/sides.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace jungle_book {

// A walker's looks without its steps: the line says where it belongs.
class CongaMember : public BorderCharacter {
public:
    using BorderCharacter::BorderCharacter;

    int id() const { return m_current; }

protected:
    void faceBack() {
        const int before = (m_current + pathLength() - 1) % pathLength();
        setDirectionBasedOnAngle(getAngle(m_pathPoints[m_current], m_pathPoints[before]));
    }

    // In place of the one under way, whose tweens end with it.
    void startMove(Script move) {
        m_juggler.removeTweens(this);
        m_move.destroy();
        m_move = std::move(move).run(*this);
    }

private:
    void initListeners() final {}

    Handle<Object> m_move;
};

class CongaMonkey : public CongaMember {
public:
    explicit CongaMonkey(int slot) : CongaMember(looks::CongaMonkey(slot)) {}

    using CongaMember::goIdle;
    void crowdSurf() { setAnimation(looks::CROWD_SURF, looping()); }

    // Is knocked off the path, and jumps in on another slot.
    void playBash(int newSlot) { startMove(flyOutAndIn(std::exchange(m_current, newSlot))); }

private:
    void awake() override {
        // Keeps the monkeys out of step.
        constexpr double DELAY_A_SLOT = 0.75;

        CongaMember::awake();
        faceBack();
        restartAnimation(ANIMATION_IDLE, {.repeat = Tween::ENDLESS, .delay = m_current * DELAY_A_SLOT});
    }

    Script flyOutAndIn(int oldSlot) {
        constexpr double DISTANCE = 100;
        constexpr double SECONDS = 0.5;

        const Point away = position() + outwardFrom(oldSlot) * DISTANCE;
        co_await tween(m_juggler, this, SECONDS).moveTo(away).fadeTo(0).scaleTo(1).ease(Ease::OUT);

        const Point place = m_pathPoints[m_current];
        setPosition(place + outwardFrom(m_current) * DISTANCE);
        setScale(1.2);
        faceBack();
        co_await tween(m_juggler, this, SECONDS).moveTo(place).fadeTo(1).scaleTo(1).ease(Ease::IN);
    }
};

class CongaMowgli : public CongaMember {
public:
    explicit CongaMowgli(int slot) : CongaMember(looks::CongaMowgli(slot)) {}

    void passOn() {
        m_current = (m_current + 1) % pathLength();
        startMove(pass());
    }

private:
    void awake() override {
        CongaMember::awake();
        // At rest he lies on the monkeys a pixel below his slot's point.
        y += 1;
    }

    // As long as Baloo's step. Along the top and the bottom he flies in an arc; up and down the sides he swells.
    Script pass() {
        constexpr double ARC = 25;
        constexpr double SWELL = 1.15;

        const double half = appBroadcast(events::BorderCharacter::GET_TIME_SCALE).valueOr(1) / 2;
        const Point goal = m_pathPoints[m_current];
        const Point from = position();
        const Point midway = (from + goal) * 0.5;
        const bool alongASide = outwardFrom((m_current + pathLength() - 1) % pathLength()).x != 0;
        setDirectionBasedOnAngle(getAngle(goal, from));
        restartAnimation(looks::ANIMATION_SURF);

        if (alongASide) {
            co_await tween(m_juggler, this, half).moveTo(midway).scaleTo(SWELL).ease(Ease::IN_OUT);
            co_await tween(m_juggler, this, half).moveTo(goal).scaleTo(1).ease(Ease::IN_OUT);
        } else {
            // Also back to his size: a swell cut short by the next step would leave him large for good.
            tween(m_juggler, this, 2 * half).xTo(goal.x).scaleTo(1);
            co_await tween(m_juggler, this, half).yTo(from.y - ARC).ease(Ease::OUT);
            co_await tween(m_juggler, this, half).yTo(goal.y).ease(Ease::IN);
        }
        setAnimation(ANIMATION_IDLE, looping());
    }
};

Baloo::Baloo() : BorderCharacter(looks::Baloo()) {}

void Baloo::processStepOffEvents() {
    appBroadcast(events::Baloo::BASH_MONKEY, m_current);
}

void MonkeyCongaLine::awake() {
    SpriteComponent::awake();
    m_pathLength = appBroadcast(events::BorderCharacter::GET_PATH_LENGTH).valueOr(0);
    // A line as long as the path would stand on Baloo's own slot, in his way.
    m_count = std::min(m_count, m_pathLength - 1);
    if (m_count < 1)
        return;

    const int baloo = scenery::walkerSlot().value_or(0);
    m_mowgli = make<CongaMowgli>((m_count + 1) / 2);
    scenery::pushOver(m_mowgli);
    for (int i = 0; i < m_count; ++i) {
        m_monkeys.push_back(make<CongaMonkey>((baloo + 1 + i) % m_pathLength));
        appBroadcast(events::ChapterState::PUSH_ELEMENT_CONTAINER, m_monkeys.back());
    }
    givePoses();
    addAppListener(events::Baloo::BASH_MONKEY, &MonkeyCongaLine::bash);
}

void MonkeyCongaLine::bash(int slot) {
    // A step that the bonus game has cut short sets off twice.
    CongaMonkey* first = m_monkeys.front();
    if (first->id() != slot)
        return;
    first->playBash((slot + m_count) % m_pathLength);
    m_monkeys.pop_front();
    m_monkeys.push_back(first);
    m_mowgli->passOn();
    givePoses();
}

void MonkeyCongaLine::givePoses() {
    for (CongaMonkey* monkey : m_monkeys) {
        if (std::abs(monkey->id() - m_mowgli->id()) <= 1)
            monkey->crowdSurf();
        else
            monkey->goIdle();
    }
}

} // namespace jungle_book
