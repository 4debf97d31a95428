#include "stories/wonderland/parts.h"

#include "border/border_item.h"
#include "engine/random.h"
#include "stories/wonderland/characters.h"
#include "stories/wonderland/cues.h"
#include "ui/stage/scenery.h"

namespace wonderland {
namespace {

// Wonderland's items are there at once, and all go with the same sound and fade.
class Item : public BorderItem {
public:
    using BorderItem::BorderItem;

private:
    void scaleIntro() final { setScale(scenery::STANDING_SCALE); }
};

// Shrinks Alice or makes her grow, and comes back through a rabbit door.
class RabbitCake : public Item {
public:
    explicit RabbitCake(const Slot& slot) : Item(slot), m_type(slot.intArg(0)) {}

    // The collected cakes come back one after another.
    bool recall(int order, bool phoneLayout) override {
        if (!m_picked)
            return false;
        delayDoorReplace(1.3 * order, phoneLayout);
        return true;
    }

    // A second cue before the cake is back does not hold it back: the earlier return comes first. On phones each
    // cake takes its own little while.
    void delayDoorReplace(double delay, bool phone = false) {
        delayCallCustomJuggler(Level::juggler(), &RabbitCake::comeBack, phone ? randomReal(0.8, 1.1) : delay, phone);
    }

private:
    void awake() override {
        Item::awake();
        m_movie = addChild(scenery::reel(*this, "alice_chapter1_element_" + std::to_string(m_type) + "_"));
        m_movie->pivotY += isSmall() ? 10 : 3;
        scheduleWiggle();
    }

    void leave() override {
        Item::leave();
        Level::juggler().removeTweens(m_movie);
        appBroadcast(events::Alice::SET_SIZE, isSmall() ? Alice::FULL_SIZE / 2 : Alice::FULL_SIZE);
    }

    void scheduleWiggle() { replaceDelayCall(Level::juggler(), &RabbitCake::wiggle, randomReal(1, 11)); }
    void wiggle() {
        if (alpha != 1)
            return;
        scenery::playOnce(m_movie);
        scheduleWiggle();
    }

    void comeBack(bool phoneLayout) {
        // Under Alice no door opens and the cake stays away: shown while still collected, no one could take it.
        if (!m_picked || isUnderWalker())
            return;
        if (phoneLayout) {
            flyFromDoor();
            return;
        }
        m_picked = false;
        appBroadcast(events::Rabbit::OPEN_DOOR, m_id);
        m_transition = after(Level::juggler(), 0.6, [this] {
            showAgain(0);
            tween(Level::juggler(), this, 0.2).scaleTo(1);
        });
    }

    void flyFromDoor() {
        Juggler& clock = Level::juggler();
        showAgain(1);
        setPosition(RabbitPhone::POSITION + Point{40, 90});
        scenery::pushOver(this);
        tween(clock, this, 5).scaleTo(2).ease(Ease::OUT);
        tween(clock, this, 0.6).xTo(m_startPos.x);
        tween(clock, this, 1).yTo(m_startPos.y).ease(Ease::OUT_BOUNCE).onComplete([this] { rejoinElements(); });
    }

    void showAgain(double scale) {
        Level::juggler().removeTweens(this);
        reappear();
        setScale(scale);
        scheduleWiggle();
    }

    bool isSmall() const { return m_type == 1; }

    // 1 for the small cake, 2 for the large one.
    const int m_type;
    MovieClip* m_movie = nullptr;
};

// Drift in on the caterpillar's smoke.
class MusicNotes : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::loop(scenery::clip(*this, "musicnotes", Point{21, 50})));
        startAbsent();
        addAppListener(events::MusicNotes::RESPAWN, &MusicNotes::checkRespawn);
    }

    // Whether the notes come back. They can be taken from the moment they start to fade in.
    bool checkRespawn() {
        if (!m_picked)
            return false;
        reappear();
        alpha = 0;
        setScale(0);
        m_transition = &tween(Level::juggler(), this, 2).fadeTo(1).scaleTo(1);
        return true;
    }
};

// Falls when the cat sneezes.
class Acorn : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::image(*this, "acorns_" + scenery::variant(0, 2)));
        startAbsent();
        addAppListener(events::Acorn::CHECK_RESPAWN_ACORN, &Acorn::checkRespawn);
    }

    // Whether the acorn comes back.
    bool checkRespawn() {
        if (!m_picked)
            return false;
        spawnAgain();
        return true;
    }
};

// Thrown by the hatter, and only to be had once its teapot has filled it.
class Cup : public Item {
public:
    using Item::Item;

    // The collected cups are thrown one after another.
    bool recall(int order, bool) override {
        if (!m_picked)
            return false;
        delayGoToPlace(0.5 * order);
        return true;
    }

    void delayGoToPlace(double delay) { delayCallCustomJuggler(Level::juggler(), &Cup::goToPlace, delay); }

private:
    static constexpr int EMPTY = 0;
    static constexpr int FULL = 1;
    static constexpr double FPS = 12;

    void awake() override {
        Item::awake();
        constexpr Point PIVOTS[] = {{28, 46}, {29, 43}, {29, 47}, {29, 44}};
        const int look = randomIndex(std::size(PIVOTS));
        m_cup = addChild(scenery::clip(*this, "cups_" + std::to_string(look) + "_", PIVOTS[look], FPS));
        m_teapuddle = addChild(scenery::clip(*this, "teapot_teapuddle_", {}, FPS));
        m_teapuddle->pivotY += 5;
        m_cup->visible = m_teapuddle->visible = false;
        // The item itself stays opaque, so that tea poured on the empty slot shows.
        startAbsent();
        alpha = 1;
        addAppListener(events::Cup::FILL, &Cup::fill);
    }

    bool isReady() const override { return m_active && m_cup->currentFrame() == FULL; }
    void leave() override {
        Item::leave();
        m_active = false;
    }

    void goToPlace() {
        scenery::playSfx(QVRSoundManager::SFX_THROW_CUP);
        reappear();
        m_cup->visible = true;
        m_cup->setCurrentFrame(EMPTY);
        m_teapuddle->visible = false;
        setPosition(*Hatter::POSITION + Point{78, 130});
        scenery::pushOver(this);

        const double seconds = (1000 - m_startPos.x) / 1000 + 0.8;
        tween(Level::juggler(), this, seconds).xTo(m_startPos.x).ease(Ease::OUT);
        tween(Level::juggler(), this, seconds).yTo(m_startPos.y).ease(Ease::OUT_BOUNCE).onComplete([this] {
            rejoinElements();
            m_active = true;
        });
    }

    void fill(int slot) {
        if (slot != m_id)
            return;
        if (m_active) {
            m_cup->setCurrentFrame(FULL);
            return;
        }
        m_teapuddle->visible = true;
        scenery::playOnce(m_teapuddle).onComplete([this] { m_teapuddle->visible = false; });
    }

    MovieClip* m_cup = nullptr;
    MovieClip* m_teapuddle = nullptr;
    // Standing on its slot.
    bool m_active = false;
};

// Only to be had once painted. It grows back white.
class Rose : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        constexpr int SLOTS_A_SIDE = 10;
        // The paint reaches the left, top and bottom sides after so many seconds, and the rest after the last.
        constexpr double PAINT_DELAYS[] = {2, 1, 3.95, 3};
        const int side = m_id / SLOTS_A_SIDE;
        const double delay = PAINT_DELAYS[side >= 0 && side < std::ssize(PAINT_DELAYS) ? side : 2];

        Item::awake();
        const std::string stem = "roses_" + scenery::variant(0, 2);
        m_image = addChild(scenery::image(*this, stem + "_0"));
        m_imagePainted = addChild(scenery::image(*this, stem + "_1"));
        m_imagePainted->alpha = 0;
        // Each cue paints it, also a second one before the first has.
        addAppListener(events::Rose::PAINT,
                       [this, delay] { delayCallCustomJuggler(Level::juggler(), &Rose::paint, delay); });
    }

    bool isReady() const override { return m_isPainted; }
    void leave() override {
        Item::leave();
        scheduleRespawn();
    }

    // A rose that is painted already blinks white and takes the paint again.
    void paint() {
        m_isPainted = true;
        m_imagePainted->alpha = 0;
        m_painting.destroy();
        m_painting = tween(Level::juggler(), m_imagePainted, 1).fadeTo(1).animate(m_image->alpha, 0).ease(Ease::OUT);
    }

    void spawnAgain() override {
        m_painting.destroy();
        m_isPainted = false;
        m_image->alpha = 1;
        m_imagePainted->alpha = 0;
        Item::spawnAgain();
    }

    Image* m_image = nullptr;
    Image* m_imagePainted = nullptr;
    Handle<Tween> m_painting;
    bool m_isPainted = false;
};

// Always to be had.
class Gavel : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::image(*this, "gavels_0" + scenery::variant(1, 3)));
    }
    void leave() override {
        Item::leave();
        scheduleRespawn();
    }
};

} // namespace

void registerBorderItems() {
    registerBorderComponent<RabbitCake>(SpacePoints::RABBIT_CAKE, 1);
    registerBorderComponent<MusicNotes>(SpacePoints::MUSICNOTE, 1);
    registerBorderComponent<Acorn>(SpacePoints::ACORN, 1);
    registerBorderComponent<Cup>(SpacePoints::CUP, 1);
    registerBorderComponent<Rose>(SpacePoints::ROSE, 1);
    registerBorderComponent<Gavel>(SpacePoints::GAVEL, 1);
}

} // namespace wonderland
