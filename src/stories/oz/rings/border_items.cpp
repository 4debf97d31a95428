#include "stories/oz/parts.h"

#include "border/border_item.h"
#include "events/objective_manager.h"
#include "stories/oz/characters/companions.h"
#include "stories/oz/cues.h"
#include "ui/stage/scenery.h"

namespace oz {
namespace {

// All but the munchkins go with the same sound, and all but the torches come back by themselves.
class Item : public BorderItem {
public:
    using BorderItem::BorderItem;

protected:
    void leave() override {
        BorderItem::leave();
        scheduleRespawn();
    }

    void waitFor(const Event<bool()>& cue) {
        startAbsent();
        addAppListener(cue, &Item::checkRespawn);
    }

private:
    // Whether the item comes back.
    bool checkRespawn() {
        if (!m_picked)
            return false;
        // An automatic return that was still pending would hide the item or drop it a second time.
        cancelRespawn();
        spawnAgain();
        return true;
    }
};

// Only a flash of light brings it.
class Torche : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::loop(scenery::clip(*this, "torche_" + scenery::variant(0, 2) + "_", Point{40, 60})));
        waitFor(events::Torche::RESPAWN);
    }
    // Without the comeback of the other items.
    void leave() override { BorderItem::leave(); }
};

// The Witch brings it out, and from then on it also comes back by itself.
class CrystalBall : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::loop(scenery::clip(*this, "crystalball_", Point{20, 39})));
        waitFor(events::CrystalBall::RESPAWN);
    }
};

// Always to be had.
class Goggle : public Item {
public:
    using Item::Item;

private:
    void awake() override {
        Item::awake();
        addChild(scenery::image(*this, "goggles_0" + scenery::variant(1, 3)));
    }
};

// Something that a companion needs, and that flies to him when it is collected.
class Remedy : public Item {
public:
    struct Kind {
        std::string_view stem;
        double lift;
        PerDevice<Point> companion;
    };

    Remedy(const Slot& slot, const Kind& kind) : Item(slot), m_kind(kind) {}

private:
    void awake() override {
        Item::awake();
        addChild(scenery::image(*this, std::string(m_kind.stem) + scenery::variant(1, 3)))->pivotY += m_kind.lift;
    }

    void leave() override {
        collect();
        scheduleRespawn();
        m_transition = &tween(Level::juggler(), this, 1).moveTo(*m_kind.companion).ease(Ease::OUT).onComplete([this] {
            sparkle();
            visible = false;
            rejoinElements();
        });
        scenery::pushOver(this);
    }

    const Kind m_kind;
};

constexpr Remedy::Kind Straw{"straw_000", 0, Scarecrow::POSITION};
constexpr Remedy::Kind OilCan{"oilcan_000", 10, Tinman::POSITION};

// Hidden until its garden munchkin has jumped over. Once greeted it stays and waves, until the twister comes.
class MunchkinBorder : public BorderItem {
public:
    MunchkinBorder(const Slot& slot, bool boy) : BorderItem(slot), m_word(boy ? "boy" : "girl") {}

    void doAction() override {
        if (m_picked || !visible)
            return;
        m_picked = true;
        scenery::playSfx(QVRSoundManager::SFX_PICKUP_2);
        appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
        showOnly(m_popOut);
        m_transition = &scenery::playOnce(m_popOut).onComplete([this] {
            m_idle->setCurrentFrame(0);
            showOnly(m_idle);
        });
        checkScore();
    }

private:
    void awake() override {
        BorderItem::awake();
        cancelRespawn();
        m_image = addChild(scenery::image(*this, "popup" + m_word));
        m_popOut = addChild(scenery::clip(*this, "munchkin" + m_word + "_popout"));
        m_idle = addChild(scenery::loop(scenery::clip(*this, "munchkin" + m_word + "_idle")));
        for (Image* picture : pictures())
            picture->pivotY += LIFT;
        reset(false);

        addAppListener(events::MunchkinBorder::WAKE_UP, [this](int slot) {
            if (slot == m_id)
                reset(true);
        });
        addAppListener(events::MunchkinBorder::RETURN_BUSH, [this] { reset(false); });
    }

    void scaleIntro() override { scenery::popIn(*this); }

    void reset(bool shown) {
        reappear();
        showOnly(m_image);
        visible = shown;
    }

    std::array<Image*, 3> pictures() const { return {m_image, m_popOut, m_idle}; }
    void showOnly(const Image* shown) {
        for (Image* picture : pictures())
            picture->visible = picture == shown;
    }

    static constexpr double LIFT = 20;

    const std::string m_word;
    Image* m_image = nullptr;
    MovieClip* m_popOut = nullptr;
    MovieClip* m_idle = nullptr;
};

} // namespace

void registerBorderItems() {
    registerBorderComponent<MunchkinBorder>(SpacePoints::MUNCHKIN_BOY, 1, true);
    registerBorderComponent<MunchkinBorder>(SpacePoints::MUNCHKIN_GIRL, 1, false);
    registerBorderComponent<Remedy>(SpacePoints::STRAW, 1, Straw);
    registerBorderComponent<Remedy>(SpacePoints::OILCAN, 1, OilCan);
    registerBorderComponent<Torche>(SpacePoints::TORCHE, 1);
    registerBorderComponent<CrystalBall>(SpacePoints::CRYSTALBALL, 1);
    registerBorderComponent<Goggle>(SpacePoints::GOGGLE, 1);
}

} // namespace oz
