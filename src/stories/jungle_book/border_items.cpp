#include "stories/jungle_book/parts.h"

#include "border/border_item.h"
#include "engine/random.h"
#include "events/garden.h"
#include "events/objective_manager.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/sides.h"
#include "ui/stage/scenery.h"

namespace jungle_book {
namespace {

constexpr double FADE_TIME = 0.5;

// No jungle item lies on the path at first: each waits for its cue, and again once it has been collected.
class Item : public BorderItem {
public:
    explicit Item(const Slot& slot) : BorderItem(slot, Start::ABSENT) {}

protected:
    // Those that slide in from the garden, and the animals, are out of sight until their cue.
    void startHidden() { visible = false; }
    void leave() override {
        collect();
        fadeOut(FADE_TIME, Ease::OUT, true);
    }

    // Animals go without the sparkle.
    void collectQuietly() {
        m_picked = true;
        appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
        checkScore();
    }

    // From a place in the garden. A pick-up stops the slide where it is.
    void slideIn(Point from, Ease ease) {
        if (!m_picked)
            return;
        reappear();
        setPosition(from);
        alpha = 0;
        m_transition = &tween(Level::juggler(), this, FADE_TIME).moveTo(m_startPos).fadeTo(1).ease(ease);
    }
};

// Falls from the trees when the meter is full.
class Windfall : public Item {
public:
    struct Kind {
        const char* type;
        Event<void()> cue;
        const char* picture;
        // With several, the picture's name ends in a number from 1.
        int looks = 1;
        std::optional<Point> pivot;
    };

    Windfall(const Slot& slot, const Kind* kind) : Item(slot), m_kind(*kind) {}

private:
    void awake() override {
        Item::awake();
        const std::string look = m_kind.looks > 1 ? std::to_string(randomInt(1, m_kind.looks)) : "";
        addChild(scenery::image(*this, m_kind.picture + look, m_kind.pivot));
        addAppListener(m_kind.cue, [this] {
            if (m_picked)
                spawnAgain();
        });
    }

    const Kind& m_kind;
};

constexpr Windfall::Kind WINDFALLS[] = {
    {SpacePoints::PEBBLES, events::Pebbles::CHECK_RESPAWN, "b05ch01_pebbles"},
    {SpacePoints::PAWPAWS, events::PawPaws::CHECK_RESPAWN, "b05ch02_pawpaws"},
    {SpacePoints::MEAT, events::Meat::CHECK_RESPAWN, "b05ch04_meat"},
    {SpacePoints::UNLIT_TORCHE_JUNGLE, events::UnlitTorcheJungle::CHECK_RESPAWN, "b03_ch01_unlit_torch", 3,
     Point{40, 60}},
    {SpacePoints::KNIFE, events::Knife::CHECK_RESPAWN, "b05ch06_knife"},
};

// A tailorbird. The flock comes down one by one when the meter is full, and each flutters now and then.
class JungleBird : public Item {
public:
    explicit JungleBird(const Slot& slot) : Item(slot), m_type(slot.intArg(0)) {}

private:
    void awake() override {
        constexpr Point PIVOTS[] = {{37, 44}, {40, 50}, {41, 50}, {40, 50}, {31, 50}, {36, 48}, {40, 32}, {48, 47}};
        constexpr double FPS = 12;

        Item::awake();
        const Point pivot = m_type >= 0 && m_type < std::ssize(PIVOTS) ? PIVOTS[m_type] : Point{};
        m_movie = addChild(scenery::clip(*this, runFor("b05ch03_tailorbird_idle_", m_type), pivot, FPS));
        scheduleFlutter();
        addAppListener(events::JungleBird::CHECK_RESPAWN, &JungleBird::alight);
    }

    void alight() {
        if (!m_picked)
            return;
        reappear();
        dropIn().delay(randomReal(0, 1)).onComplete([this] { returnToOriginalParent(); });
        scenery::pushOver(this);
    }

    void scheduleFlutter() { delayCall(&JungleBird::flutter, randomReal(2, 7)); }
    void flutter() {
        scenery::playOnce(m_movie);
        scheduleFlutter();
    }

    int m_type;
    MovieClip* m_movie = nullptr;
};

// What is left of a deer skull.
class BonePile : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        startHidden();
        addChild(scenery::image(*this, "b05ch01_BonePile"));
        addAppListener(events::BonePile::CHECK_RESPAWN.at(m_id), [this](Point skull) { slideIn(skull, Ease::IN); });
    }
};

// Hatches from the egg on the garden slot that its argument names.
class JungleSnake : public Item {
public:
    explicit JungleSnake(const Slot& slot) : Item(slot), m_origin(slot.intArg(0)) {}

private:
    void awake() override {
        Item::awake();
        startHidden();
        addChild(scenery::image(*this, "b05ch03_babysnake_6_001"));
        addAppListener(events::JungleSnake::CHECK_RESPAWN.at(m_id), [this] {
            slideIn(appBroadcast(events::GardenManager::GET_XY_SPOT, m_origin).valueOr(m_startPos), Ease::OUT);
        });
    }

    int m_origin;
};

// Takes the place of a garden animal that has landed on the slot. Its argument is the side that it came from.
class LandedAnimal : public Item {
public:
    // Only the pig is put out of sight once it has faded.
    LandedAnimal(const Slot& slot, bool hidesAfterFade)
        : Item(slot), m_side(slot.intArg(0)), m_hidesAfterFade(hidesAfterFade) {}

protected:
    void landOn(Event<void()> cue) {
        startHidden();
        addAppListener(cue.at(m_id), [this] {
            if (!m_picked)
                return;
            reappear();
            setScale(1);
        });
    }

    const int m_side;

private:
    void leave() override {
        collectQuietly();
        fadeOut(FADE_TIME, Ease::LINEAR, m_hidesAfterFade);
    }

    const bool m_hidesAfterFade;
};

class JunglePigBorder : public LandedAnimal {
public:
    explicit JunglePigBorder(const Slot& slot) : LandedAnimal(slot, true) {}

private:
    void awake() override {
        LandedAnimal::awake();
        addChild(scenery::image(*this, pigPicture(m_side), onSide(PIG_PIVOTS, m_side)));
        landOn(events::JunglePigBorder::CHECK_RESPAWN);
    }
};

class WolfRecuitBorder : public LandedAnimal {
public:
    explicit WolfRecuitBorder(const Slot& slot) : LandedAnimal(slot, false) {}

private:
    void awake() override {
        constexpr BySide PIVOTS{{{55, 54}, {34, 69}, {50, 60}, {22, 45}}};

        LandedAnimal::awake();
        addChild(scenery::loop(scenery::clip(*this, runFor("b05ch05_wolf_idle_", m_side), onSide(PIVOTS, m_side))));
        landOn(events::WolfRecuitBorder::CHECK_RESPAWN);
    }
};

// A monkey that has been knocked out of the garden lies here stunned. Once swiped away, it may go back there.
class JungleMonkeyBorder : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        using namespace events::JungleMonkeyBorder;
        Item::awake();
        startHidden();
        addAppListener(ACTIVE_JUNGLE_MONKEY.at(m_id), &JungleMonkeyBorder::land);
        addAppListener(IS_ACTIVE.at(m_id), [this] { return !m_picked; });
        addAppListener(DO_ACTION.at(m_id), [this] { doAction(); });
    }

    double restingScale() const override { return 1; }

    void land(int side) {
        if (!m_picked)
            return;
        if (!m_side)
            addArt(side);
        reappear();
        setPosition(m_startPos);
    }

    void addArt(int side) {
        constexpr BySide STARS_AT{{{-48, -22}, {-6, -46}, {37, -23}, {-4, 4}}};

        m_side = side;
        MovieClip* fallen = addChild(scenery::clip(*this, runFor("b05ch02_monkey_hit_", side),
                                                   JungleMonkeyClips::getPivot(side, JungleMonkeyClips::HIT)));
        fallen->setCurrentFrame(fallen->lastFrame());

        MovieClip* stars = addChild(scenery::loop(scenery::clip(*this, "b05ch02_monkey_stunned_1_", Point{26, 23})));
        stars->setPosition(onSide(STARS_AT, side));
        stars->setScale(0);
        tween(Level::juggler(), stars, FADE_TIME).scaleTo(1);
    }

    void leave() override {
        constexpr double SWIPE_DISTANCE = 200;

        collectQuietly();
        // Away from the board; to the level's corner for a monkey that faces no side.
        const Point away = isSide(*m_side) ? m_startPos + onSide(OUTWARD, *m_side) * SWIPE_DISTANCE : Point{};
        m_transition =
            &tween(Level::juggler(), this, FADE_TIME).moveTo(away).fadeTo(0).ease(Ease::OUT).onComplete([this] {
                visible = false;
            });
        appBroadcast(events::JungleMonkey::ALLOW_RESPAWN.at(m_id));
    }

    // None until it first lands.
    std::optional<int> m_side;
};

} // namespace

void registerBorderItems() {
    for (const Windfall::Kind& kind : WINDFALLS)
        registerBorderComponent<Windfall>(kind.type, 0, &kind);
    registerBorderComponent<JungleBird>(SpacePoints::JUNGLE_BIRD, 0);
    registerBorderComponent<BonePile>(SpacePoints::BONE_PILE, 0);
    registerBorderComponent<JungleSnake>(SpacePoints::JUNGLE_SNAKE, 0);
    registerBorderComponent<JunglePigBorder>(SpacePoints::JUNGLE_PIG, 0);
    registerBorderComponent<WolfRecuitBorder>(SpacePoints::WOLF_RECUIT, 0);
    registerBorderComponent<JungleMonkeyBorder>(SpacePoints::JUNGLE_MONKEY, 0);
}

} // namespace jungle_book
