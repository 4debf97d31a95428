/*
 * Builds the garden elements of the dracula levels: a spider, two kinds of light, three breakables
 * and the wolf, whose code lies elsewhere. registerGardenElements() ties them to their slot types;
 * after that, hits reach an element through doAction() and cues through the listeners that awake()
 * adds. The spider runs its moves as scripts, one at a time, and calls the bird of its border slot
 * by broadcast. The lights share the counters at file scope, which the total functions report.
 */
#include "stories/dracula/rings/garden_elements.h"

#include "engine/animation/script.h"
#include "engine/random.h"
#include "events/border.h"
#include "garden/breakable.h"
#include "stories/dracula/cues.h"
#include "stories/dracula/parts.h"
#include "stories/dracula/rings/gutter_wolf.h"
#include "ui/effects/fx_burst.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace dracula {
namespace {

constexpr double SMALL_PUFF = 0.3;

// When hit, it jumps onto the border slot that it names, where a bird finds it. The meter lets it down again.
class Spider : public GardenElement {
public:
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_HIT = "state_hit";
    static constexpr std::string_view STATE_SPAWN = "state_spawn";

    using GardenElement::GardenElement;

    bool active() const override { return m_active; }
    // A spider is worth no points, whatever its slot says.
    void checkScore() override {}
    // A hit counts only on a spider that idles in view. The flag drops even for a refused hit: one
    // that comes while the spider is still on its thread returns false, and idle() raises the flag
    // again.
    bool doAction() override {
        m_active = false;
        if (currentState() != STATE_IDLE || !visible)
            return false;
        countGardenHit(*this, 0);
        setState(STATE_HIT);
        return true;
    }

private:
    static constexpr std::string_view IDLE = "animation_idle";
    static constexpr std::string_view LAND = "animation_land";
    static constexpr std::string_view SPAWN = "animation_spawn";

    void awake() override {
        GardenElement::awake();
        m_thread = add<Quad>(1, 1);
        addAnimation(IDLE, scenery::clip(*this, "b03_ch05_spider_idle_", Point{60, 33}));
        addAnimation(LAND, scenery::clip(*this, "b03_ch05_spider_land_", Point{54, 44}));
        addAnimation(SPAWN, scenery::clip(*this, "b03_ch05_spider_spawn_", Point{34, 15}));
        m_landing = appBroadcast(events::BorderManager::GET_XY_SPOT, borderSlot()).valueOr(position());
        addState(STATE_IDLE, [this] { idle(); });
        addState(STATE_HIT, [this] { runErrand(flee()); });
        addState(STATE_SPAWN, [this] { runErrand(dropIn()); });
        setState(STATE_IDLE);
        // Also in mid-jump, which the drop cuts short: the jump's end would hide the dropped spider and call its bird.
        addAppListener(events::Spider::SPAWN_SPIDER, [this] {
            // The cue is ignored while the spider is still up, and while a bird holds the border
            // slot where its next jump would land.
            if (m_active || appBroadcast(events::Bird::CHECK_ACTIVE.at(borderSlot())))
                return;
            setState(STATE_SPAWN);
        });
    }

    int borderSlot() const { return m_slot.intArg(0); }

    void idle() {
        m_active = true;
        m_thread->visible = false;
        setAnimation(IDLE, looping());
    }

    // One script at a time moves the spider. Ending the old script is not enough: the tweens that
    // it started live on in the juggler and would pull against the new ones.
    void runErrand(Script errand) {
        m_errand.destroy();
        m_juggler.removeTweens(this);
        m_errand = std::move(errand).run(*this);
    }

    Script flee() {
        using namespace events::BorderManager;
        // A slot with no trigger, or no answer at all, takes no bird: the spider goes up in a puff
        // where it sits.
        if (appBroadcast(GET_TRIGGER, borderSlot()).valueOr("").empty()) {
            visible = false;
            scenery::pushOver(make<FxCharacterPoof>(position(), SMALL_PUFF));
            co_return;
        }
        setAnimation(LAND);
        co_await tween(m_juggler, this, 0.25).moveTo(m_landing).scaleTo(1.5).ease(Ease::OUT);
        co_await tween(m_juggler, this, 0.2).scaleTo(1).ease(Ease::IN).delay(0.05);
        visible = false;
        // Comes last, so that the spider has landed and is out of sight before its bird is called.
        appBroadcast(events::Bird::SPAWN_BIRD.at(borderSlot()));
    }

    // It starts 400 above its slot, comes down 300 on the thread after a random wait, and falls
    // the last 100 without it.
    Script dropIn() {
        constexpr double THREAD = 300;
        constexpr double LAST_DROP = 100;
        // The thread is a quad of 1 by 1, so its scale is its length. Moving it up by as much
        // keeps its lower end on the spider: a progress of 0.5 gives a length of 150 and a y of
        // -150.
        const auto spin = [this](double progress) {
            m_thread->scaleY = THREAD * progress;
            m_thread->y = -m_thread->scaleY;
        };

        m_active = visible = m_thread->visible = true;
        // A jump that was cut short may have left it enlarged.
        setScale(1);
        spin(0);
        setAnimation(SPAWN);
        setPosition(m_slot.x, m_slot.y - THREAD - LAST_DROP);
        scenery::pushOver(this);
        co_await tween(m_juggler, this, 0.5)
            .yTo(m_slot.y - LAST_DROP)
            .ease(Ease::OUT)
            .delay(randomReal(0.2, 0.5))
            .onProgress(spin);
        // From here on it can be hit, even during the last fall. idle() hides the thread but
        // starts no errand, so this script carries on.
        setState(STATE_IDLE);
        co_await tween(m_juggler, this, 0.25).yTo(m_slot.y).ease(Ease::IN);
        m_originalParent->addChild(this);
    }

    Quad* m_thread = nullptr;
    // Its border slot's point, where a hit sends it.
    Point m_landing;
    Handle<Object> m_errand;
    bool m_active = false;
};

int s_totalTorches = 0;
int s_totalCandles = 0;
int s_totalLit = 0;

// A hit lights it. It is worth no points, and a hit never counts as scored.
class Light : public GardenElement {
public:
    using GardenElement::GardenElement;

    bool active() const final { return !m_lit; }
    // The flag goes up before light() runs, so a second hit changes nothing.
    bool doAction() final {
        if (!std::exchange(m_lit, true)) {
            countGardenHit(*this, 0);
            light();
        }
        return false;
    }
    // Lights are worth no points, whatever their slot says.
    void checkScore() final {}

protected:
    void awake() override {
        GardenElement::awake();
        scenery::popIn(*this, 1);
    }
    virtual void light() = 0;

    bool m_lit = false;
};

// Lit for good, unless the level puts every torch out again.
class UnlitTorch : public Light {
public:
    // Counted when built, not in awake(); onDestroy() takes it off again.
    explicit UnlitTorch(const Slot& slot) : Light(slot) { ++s_totalTorches; }

private:
    void onDestroy() override {
        --s_totalTorches;
        Light::onDestroy();
    }

    void awake() override {
        constexpr Point PIVOTS[] = {{38, 65}, {43, 61}, {36, 62}};

        Light::awake();
        // One look serves both pictures, so that a torch keeps its shape when lit. Look 1 gives
        // "b03_ch1_unlit_torch2" and "torch_2_", both with the pivot {43, 61}.
        const int look = randomIndex(std::size(PIVOTS));
        const std::string number = std::to_string(look + 1);
        addAnimation("unlit", scenery::clip(*this, "b03_ch1_unlit_torch" + number, PIVOTS[look]));
        addAnimation("lit", scenery::clip(*this, "torch_" + number + "_", PIVOTS[look]));
        setAnimation("unlit");
        addAppListener(events::UnlitTorch::UNLIGHT_TORCH, [this] {
            // Lowering the flag also makes the torch active again, so the next hit lights it and
            // sends TORCH_LIT once more.
            if (std::exchange(m_lit, false))
                setAnimation("unlit");
        });
    }

    void light() override {
        setAnimation("lit", looping());
        add<FxCharacterPoof>(Point{}, SMALL_PUFF);
        appBroadcast(events::ChapterDracula1::TORCH_LIT);
    }
};

// Lit for the rest of the level.
class CandleStick : public Light {
public:
    explicit CandleStick(const Slot& slot) : Light(slot) { ++s_totalCandles; }

private:
    void onDestroy() override {
        --s_totalCandles;
        // The first candle to go clears the whole count, whether it burned or not, so the count
        // holds only while all the candles stand.
        s_totalLit = 0;
        Light::onDestroy();
    }

    void awake() override {
        Light::awake();
        addAnimation("candle", scenery::clip(*this, "ch02_candle_stick", Point{37, 62}));
        setAnimation("candle", looping());
    }

    void light() override {
        constexpr double WICK = -30;
        constexpr double FLAME_FPS = 12;

        MovieClip* flame = addChild(scenery::loop(scenery::clip(*this, "ch02_candle_flame", Point{16, 35}, FLAME_FPS)));
        flame->y = WICK;
        // A random first frame keeps candles that are lit together from flickering in step.
        flame->setCurrentFrame(randomIndex(flame->numFrames()));
        scenery::popIn(*flame, 1);
        // Counted before the broadcast, so that a listener that asks for litCandleShare() finds
        // this candle included.
        s_totalLit = std::min(s_totalLit + 1, s_totalCandles);
        appBroadcast(events::CandleStick::CANDLE_LIT);
    }
};

// Each may let something out onto the border slot that it names. Hits come with a smash that plays on during a pause.
constexpr BreakableKind Coffin{.art = "ch06_coffin",
                               .pivot = Point{36, 47},
                               .popsIn = false,
                               .scoresFirst = true,
                               .bursts = {"fx_guttersmash"},
                               .burstAt = BreakableKind::BurstAt::AFTER_BREAK,
                               .burstOnLevelClock = false,
                               .breakDelay = 0.25};
constexpr BreakableKind GraveStone{.art = "04_grave",
                                   .pivot = Point{35, 52},
                                   .popsIn = false,
                                   .scoresFirst = true,
                                   .bursts = {"fx_guttersmash"},
                                   .burstAt = BreakableKind::BurstAt::AFTER_BREAK,
                                   .burstLift = 20,
                                   .burstOnLevelClock = false,
                                   .breakDelay = 0.25,
                                   .release = &events::LoveLetter::SPAWN_LETTER};
// It sets no breakDelay, so the default of BreakableKind applies, not the 0.25 of the other two.
constexpr BreakableKind Crate{.art = "ch03_crate_",
                              .pivot = Point{36, 47},
                              .popsIn = false,
                              .scoresFirst = true,
                              .bursts = {"fx_cratesmash_"},
                              .burstAt = BreakableKind::BurstAt::AFTER_BREAK,
                              .burstLift = 20,
                              .burstOnLevelClock = false,
                              .release = &events::Dirt::SPAWN_DIRT};

} // namespace

int totalTorches() {
    return s_totalTorches;
}

int totalCandles() {
    return s_totalCandles;
}

int totalLit() {
    return s_totalLit;
}

double litCandleShare() {
    // The cast prevents a whole-number division: 3 of 4 candles give 0.75, not 0.
    return s_totalCandles > 0 ? std::clamp(double(s_totalLit) / s_totalCandles, 0.0, 1.0) : 0;
}

// The breakables share one class and differ just in the constant that is passed along.
void registerGardenElements() {
    registerGardenElement<Spider>(SpacePoints::SPIDER);
    registerGardenElement<UnlitTorch>(SpacePoints::UNLIT_TORCH);
    registerGardenElement<CandleStick>(SpacePoints::CANDLE_STICK);
    registerGardenElement<Breakable>(SpacePoints::COFFIN, Coffin);
    registerGardenElement<Breakable>(SpacePoints::GRAVE_STONE, GraveStone);
    registerGardenElement<Breakable>(SpacePoints::CRATE, Crate);
    registerGardenElement<GutterWolf>(SpacePoints::GUTTER_WOLF);
}

} // namespace dracula
