#include "stories/dracula/parts.h"

#include "border/border_item.h"
#include "engine/animation/script.h"
#include "engine/random.h"
#include "events/border.h"
#include "stories/dracula/characters/bystanders.h"
#include "stories/dracula/cues.h"
#include "ui/effects/fx_lightning.h"
#include "ui/stage/scenery.h"

#include <fmt/core.h>

namespace dracula {
namespace {

// The point of the way that lies `gap` pixels before its end.
Point shortOf(Point from, Point to, double gap) {
    const double way = distance(from, to);
    return way > 0 ? to + (from - to) * (gap / way) : to;
}

// None of Dracula's items is there at the start, and none comes back by itself: each waits for its cue. One that starts
// under the walker comes back its own way a little later.
class Item : public BorderItem {
public:
    explicit Item(const Slot& slot) : BorderItem(slot, Start::ABSENT) {}

protected:
    // Those that have to land first are to be had only once they have, and only while in sight.
    bool isReady() const override { return m_active && visible; }

    Tween& move(double seconds) { return tween(Level::juggler(), this, seconds); }
    // Each axis with an easing of its own.
    Tween& arcTo(Point goal, double seconds, Ease vertical) {
        move(seconds).xTo(goal.x);
        return move(seconds).yTo(goal.y).ease(vertical);
    }

    // In sight, but not to be had before it has landed.
    void takeOff(Point from, double scale) {
        reappear();
        m_active = false;
        setPosition(from);
        setScale(scale);
    }
    void land() {
        rejoinElements();
        m_active = true;
    }
    void springUp() {
        reappear();
        scenery::popIn(*this, 1);
    }
    void leave() override {
        m_active = m_activeAtRest;
        BorderItem::leave();
    }

    // A cue's answer: whether the collected item comes back.
    bool checkRespawn() {
        if (!m_picked)
            return false;
        spawnAgain();
        return true;
    }

    // For the holy water, the bird and the dirt, which lie waiting out of play rather than collected.
    void waitInactive(bool picked) {
        m_activeAtRest = m_active = false;
        m_picked = picked;
    }

    Handle<Object> m_arrival;
    bool m_active = true;

private:
    bool m_activeAtRest = true;
};

// Left behind by a bolt of lightning.
class Compass : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::clip(*this, "b03_ch03_compass"));
        m_lightning = keep(make<FxDraculaChapter3Lightning>(m_startPos));
        addAppListener(events::Compass::RESPAWN, &Compass::checkRespawn);
    }

    // A second bolt before the first has left the compass strikes again and springs it up anew.
    void spawnAgain() override {
        constexpr double STRIKE_TIME = 0.2;

        visible = true;
        alpha = 0;
        rejoinElements();
        scenery::pushOver(m_lightning);
        m_lightning->play();
        after(Level::juggler(), STRIKE_TIME, [this] { springUp(); });
    }

    Handle<FxDraculaChapter3Lightning> m_lightning;
};

// Thrown by Jonathan, one flask after another.
class HolyWater : public Item {
public:
    using Item::Item;

    bool recall(int order, bool) override { return checkRespawn(order); }

    // Promised: no longer collected, and not yet to be had.
    bool checkRespawn(int order) {
        if (!m_picked || m_active)
            return false;
        m_picked = false;
        m_arrival = fly((order + 1) * JonathanThrow::THROW_TIME).run(*this);
        return true;
    }

private:
    static constexpr double PPS = 700;

    void awake() override {
        Item::awake();
        waitInactive(true);
        addChild(scenery::image(*this, "ch06_holywater", Point{17, 39}));
    }

    // A throw while one is in flight starts it again from Jonathan, rather than two throws pulling at one flask.
    void spawnAgain() override {
        m_arrival.destroy();
        m_arrival = fly(0).run(*this);
    }

    Script fly(double delay) {
        if (delay > 0)
            co_await Pause{defaultJuggler(), delay};
        takeOff(*JonathanThrow::POSITION, 0.2);
        scenery::pushOver(this);

        const double way = distance(position(), m_startPos);
        const Ease curve = y < m_startPos.y ? Ease::IN : Ease::OUT;
        move(way / PPS).scaleTo(1);
        co_await arcTo(shortOf(position(), m_startPos, way / 10), way / PPS, curve);
        co_await arcTo(m_startPos, 0.25, curve);
        land();
    }
};

// Flutters down from a broken grave stone, once.
class LoveLetter : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::clip(*this, "ch04_love_letters", Point{34, 38}));
        // Hidden, but not collected: once it is, it never comes back.
        visible = m_picked = false;
        alpha = 1;
        addAppListener(events::LoveLetter::SPAWN_LETTER.at(m_id), [this](Point from) {
            if (m_picked)
                return;
            // A second letter from the stone starts the fall again, rather than two falls pulling at one letter.
            m_arrival.destroy();
            m_arrival = flutter(from).run(*this);
        });
    }

    Script flutter(Point from) {
        constexpr Point SWINGS[] = {{-25, -75}, {25, -50}, {-25, -25}};
        constexpr double SWING_TIME = 0.3;

        reappear();
        setPosition(from);
        setScale(0);
        co_await move(SWING_TIME).moveTo(m_startPos + Point{0, -100}).scaleTo(1);
        for (const Point swing : SWINGS)
            co_await arcTo(m_startPos + swing, SWING_TIME, Ease::OUT);
        co_await arcTo(m_startPos, 0.5, Ease::OUT);
    }
};

// Flies off the carriage when the wolves' howl jolts it.
class Luggage : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::image(*this, "b03_ch1_luggage"));
        addAppListener(events::Luggage::CHECK_RESPAWN_LUAGGAGE, &Luggage::checkRespawn);
    }

    // A jolt while the case is still in the air throws it again from the carriage, rather than two throws pulling at
    // one case.
    void spawnAgain() override {
        m_arrival.destroy();
        m_arrival = tumble().run(*this);
    }

    Script tumble() {
        constexpr double BOUNCE_LENGTH = 50;

        const int carriage = scenery::walkerSlot().value_or(m_id);
        takeOff(appBroadcast(events::BorderCharacter::GET_PATH_POSTION, carriage).valueOr(m_startPos), 1);
        // Still collected until it lands.
        m_picked = true;
        scenery::pushOver(this);
        co_await move(1.5).moveTo(Constants::center()).scaleTo(2).rotateTo(4 * PI).ease(Ease::OUT);
        rotation = 0;
        co_await move(0.5).moveTo(shortOf(position(), m_startPos, BOUNCE_LENGTH)).scaleTo(1);
        co_await arcTo(m_startPos, 0.75, Ease::OUT_BOUNCE);
        land();
        m_picked = false;
    }
};

// Swoops on the spider that has jumped onto its slot.
class Bird : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        m_spider = addChild(scenery::image(*this, "b03_ch05_spider_land_024", Point{54, 44}));
        m_bird = add<MultiAnimatedComponent>(Level::juggler());
        const std::string look = scenery::variant(0, 2);
        for (const std::string action : {"fly", "idle", "land"})
            m_bird->addAnimation(
                action, scenery::clip(*this, fmt::format("b03_ch05_bird_{}_{}_", action, look), Point{51, 59}));

        waitInactive(false);
        m_spider->visible = m_bird->visible = false;
        addAppListener(events::Bird::CHECK_ACTIVE.at(m_id), [this] { return m_active; });
        addAppListener(events::Bird::SPAWN_BIRD.at(m_id), [this] {
            m_arrival.destroy();
            m_arrival = swoop().run(*this);
        });
    }

    Script swoop() {
        Juggler& clock = Level::juggler();
        clock.removeTweens(m_bird);
        clock.removeTweens(m_spider);
        reappear();
        m_active = true;
        scenery::pushOver(this);
        m_spider->visible = m_bird->visible = true;
        m_spider->setScale(1);
        m_bird->setPosition(200, -400);
        m_bird->alpha = 0;
        co_await tween(clock, m_bird, 0.1).fadeTo(1);
        m_bird->setAnimation("fly", looping());

        tween(clock, m_bird, 1).xTo(0).ease(Ease::IN);
        co_await tween(clock, m_bird, 1).yTo(0).ease(Ease::OUT);
        rejoinElements();
        m_bird->playThenLoop("land", "idle");
        tween(clock, m_spider, 0.25).scaleTo(0);
    }

    Image* m_spider = nullptr;
    MultiAnimatedComponent* m_bird = nullptr;
};

// Spills from a broken crate.
class Dirt : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::clip(*this, "03_dirt"));
        waitInactive(false);
        addAppListener(events::Dirt::SPAWN_DIRT.at(m_id), [this](Point from) {
            // The crate spills it once: collected, it is gone for good. A second spill in mid-hop starts the hop again,
            // rather than two hops pulling at one heap.
            if (m_picked)
                return;
            m_arrival.destroy();
            m_arrival = hop(from).run(*this);
        });
    }

    Script hop(Point from) {
        takeOff(from, 0);
        co_await move(0.25).moveTo((from + m_startPos) * 0.5).scaleTo(1.2);
        move(0.5).scaleTo(1);
        co_await arcTo(m_startPos, 0.5, Ease::OUT_BOUNCE);
        land();
    }
};

// Springs up whenever the meter fills.
class Stake : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::clip(*this, "b03_ch02_woodenstake"));
        addAppListener(events::Stake::RESPAWN, &Stake::checkRespawn);
    }

    void spawnAgain() override {
        rejoinElements();
        springUp();
    }
};

// Grows where Dracula's fog has passed.
class BlackRose : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        constexpr Point PIVOTS[] = {{43, 50}, {51, 52}};

        Item::awake();
        const int look = randomIndex(std::size(PIVOTS));
        addChild(scenery::clip(*this, "ch04_black_rose_" + std::to_string(look + 1), PIVOTS[look]));
        addAppListener(events::BlackRose::RESPAWN.at(m_id), &BlackRose::checkRespawn);
    }

    void spawnAgain() override {
        reappear();
        setScale(1);
        alpha = 0;
        m_transition = &move(2).fadeTo(1);
    }
};

} // namespace

void registerBorderItems() {
    registerBorderComponent<Compass>(SpacePoints::COMPASS, 1);
    registerBorderComponent<HolyWater>(SpacePoints::HOLY_WATER, 1);
    registerBorderComponent<LoveLetter>(SpacePoints::LOVE_LETTER, 1);
    registerBorderComponent<Luggage>(SpacePoints::LUGGAGE, 1);
    registerBorderComponent<Bird>(SpacePoints::BIRD, 1);
    registerBorderComponent<Dirt>(SpacePoints::DIRT, 1);
    registerBorderComponent<Stake>(SpacePoints::STAKE, 1);
    registerBorderComponent<BlackRose>(SpacePoints::BLACK_ROSE, 1);
}

} // namespace dracula
