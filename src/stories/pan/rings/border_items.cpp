#include "stories/pan/parts.h"

#include "border/border_item.h"
#include "core/animation/tween_stack.h"
#include "engine/random.h"
#include "stories/pan/cues.h"
#include "stories/pan/staging.h"

namespace pan {
namespace {

struct ItemKind {
    enum Start { GONE, LYING, FALLING };
    enum Motion { DROP_IN, FALL_AND_BOUNCE };

    const char* type;
    // The first, or now and then the second.
    std::vector<const char*> pictures;
    // The centre, if none.
    std::optional<Point> pivot;
    // An item that falls in by itself at the start also does so after each pick-up.
    Start start;
    Motion motion;
    const Event<void()>* cue;
    // The cue is aimed at the item's slot.
    bool aimed = false;
};

const std::vector<ItemKind>& itemKinds() {
    using namespace events;
    using enum ItemKind::Start;
    using enum ItemKind::Motion;
    using S = SpacePoints;
    // The hats and the lilies share their pictures' names; each chapter brings its own drawings.
    const std::vector<const char*> HATS{"ch02_john_hat", "ch02_john_hat_v2"};
    static const std::vector<ItemKind> KINDS{
        {S::THIMBLE, {"ch01_thimble"}, Point{25, 41}, GONE, DROP_IN, &Thimble::CHECK_RESPAWN},
        {S::JOHN_HAT, HATS, {}, FALLING, FALL_AND_BOUNCE, &JohnHat::CHECK_RESPAWN},
        {S::ARROWS, {"ch03_arrows"}, {}, GONE, FALL_AND_BOUNCE, &Arrows::CHECK_RESPAWN},
        {S::TIGER_LILY, HATS, {}, FALLING, FALL_AND_BOUNCE, &TigerLilyFlower::CHECK_RESPAWN},
        {S::PHEONIX_NEST, {"b04ch04_nest_001"}, {}, LYING, FALL_AND_BOUNCE, &PheonixNest::CHECK_RESPAWN},
        {S::SCALE, {"ch04_mermaid_scale"}, {}, GONE, FALL_AND_BOUNCE, &Scale::CHECK_RESPAWN, true},
        {S::PAN_DAGGER, {"ch05_dagger"}, {}, GONE, FALL_AND_BOUNCE, &PanDagger::CHECK_RESPAWN},
        {S::TOY_DOLL, {"ch06_ragdoll"}, {}, GONE, DROP_IN, &ToyDoll::CHECK_RESPAWN},
    };
    return KINDS;
}

// Any of the book's items but the pixie dust. They differ only in their look and in what brings them back.
class Item : public BorderItem {
public:
    Item(const Slot& slot, const ItemKind* kind) : BorderItem(slot), m_kind(*kind) {}

private:
    void leave() override {
        constexpr double RETURN_TIME = 5;
        collect();
        fadeOut(0.5, Ease::OUT, true);
        if (m_kind.start == ItemKind::FALLING)
            replaceDelayCall(Level::juggler(), &Item::checkRespawn, RETURN_TIME);
    }

    void awake() override {
        constexpr double LATEST_ARRIVAL = 0.5;

        BorderItem::awake();
        // The second drawing when a roll of 0 to 100 comes out above 50.
        const bool second = m_kind.pictures.size() > 1 && randomReal(0, 100) > 50;
        addChild(scenery::image(*this, m_kind.pictures[second ? 1 : 0], m_kind.pivot));
        if (m_kind.aimed)
            addAppListener(m_kind.cue->at(m_id), &Item::checkRespawn);
        else
            addAppListener(*m_kind.cue, &Item::checkRespawn);

        if (m_kind.start != ItemKind::LYING) {
            startAbsent();
            visible = false;
        }
        if (m_kind.start == ItemKind::FALLING)
            replaceDelayCall(Level::juggler(), &Item::checkRespawn, randomReal(0, LATEST_ARRIVAL));
    }

    void checkRespawn() {
        killDelayCallCustomJuggler(Level::juggler(), &Item::checkRespawn);
        if (!m_picked)
            return;
        if (m_kind.motion == ItemKind::DROP_IN)
            spawnAgain();
        else
            fallAndBounce();
    }

    // Unlike the drop-in, this leaves an item that lands under the walker for the next lap.
    void fallAndBounce() {
        constexpr double FALL = 300;
        constexpr double BOUNCE = 25;
        constexpr double LEG_TIME = 0.5;

        reappear();
        alpha = 0;
        y = m_startPos.y - FALL;
        auto* legs = make<TweenStack>(Level::juggler());
        legs->append(this, LEG_TIME).yTo(m_startPos.y).fadeTo(1).ease(Ease::IN);
        legs->append(this, LEG_TIME).yTo(m_startPos.y - BOUNCE).ease(Ease::OUT);
        legs->append(this, LEG_TIME).yTo(m_startPos.y).ease(Ease::IN);
        legs->animate();
        m_transition = legs;
    }

    const ItemKind& m_kind;
};

// Flies over from Tinker Bell when she is hit on the garden slot that its argument names.
class PixieDust : public BorderItem {
public:
    // Without an argument its cue ends in "_" alone, which no fairy sends.
    explicit PixieDust(const Slot& slot) : BorderItem(slot), m_dropSlot(slot.arg(0)) {}

private:
    static constexpr double LEG_TIME = 0.5;

    void leave() override {
        collect();
        tween(Level::juggler(), m_image, LEG_TIME).fadeTo(0).ease(Ease::OUT);
    }

    void awake() override {
        BorderItem::awake();
        m_image = addChild(scenery::image(*this, "ChapterPan3_pixie_dust"));
        m_image->rotation = randomReal(0, 2 * PI);
        m_image->alpha = 0;
        startAbsent();
        alpha = 1;
        addAppListener(events::TinkerBell::DROP_PIXIE_DUST.at(m_dropSlot), &PixieDust::flyFrom);
    }

    void flyFrom(Point fairy) {
        constexpr double HEIGHT = 25;
        if (!m_picked)
            return;
        m_transition.destroy();
        Level::juggler().removeTweens(m_image);
        m_image->alpha = 1;
        m_image->setScale(0.5);
        m_image->setPosition((fairy - position()) * (1 / scenery::STANDING_SCALE));
        tween(Level::juggler(), m_image, LEG_TIME).scaleTo(1).ease(Ease::OUT);
        m_transition = arc(*m_image, {}, -HEIGHT, LEG_TIME).run(*this, [this] { m_picked = false; });
    }

    std::string m_dropSlot;
    Image* m_image = nullptr;
};

} // namespace

void registerBorderItems() {
    for (const ItemKind& kind : itemKinds())
        registerBorderComponent<Item>(kind.type, 1, &kind);
    registerBorderComponent<PixieDust>(SpacePoints::PIXIE_DUST, 1);
}

} // namespace pan
