#include "stories/pan/parts.h"

#include "core/pellar_utils.h"
#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "garden/garden_element.h"
#include "stories/pan/characters/pivots.h"
#include "stories/pan/cues.h"
#include "stories/pan/staging.h"
#include "ui/effects/fx_frame_reel.h"

#include <algorithm>

namespace pan {
namespace {

constexpr std::string_view IDLE = "animation_idle";

// Pan's elements start inactive, and each says when it is ready for a hit.
class Element : public OneHitElement {
public:
    using OneHitElement::OneHitElement;

protected:
    // The slot's first argument, which counts from 1, as an index. Sides run left, top, right, bottom.
    int variant(int count) const { return std::clamp(m_slot.intArg(0), 1, count) - 1; }
    void addRun(std::string_view id, const std::string& stem, int look, Point pivot) {
        addAnimation(id, scenery::clip(*this, stem + std::to_string(look) + "_", pivot));
    }
    void showReel(std::string_view prefix) {
        scenery::pushOver(make<FxFrameReel>(position(), prefix, Level::assets()));
    }
};

// Dives when hit, and leaves a scale on the border slot that her second argument names.
class Mermaid : public Element {
public:
    static constexpr std::string_view STATE_SPAWN = "state_spawn";
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_HIT = "state_hit";

    using Element::Element;
    // A slot may take points away.
    void checkScore() override { scenery::awardScore(*this, m_slot.score, true); }

    // A shot may set off while she surfaces, and counts if she is up when it lands.
    bool active() const override { return m_active || currentState() == STATE_SPAWN; }

private:
    static constexpr std::string_view HIT = "animation_hit";
    static constexpr std::string_view SPAWN = "animation_spawn";

    void awake() override {
        constexpr int FACINGS[] = {4, 6, 0, 2};

        Element::awake();
        const int side = variant(std::size(FACINGS));
        const int facing = FACINGS[side];
        addRun(IDLE, "b04_ch04_mermaid_idle_", facing, pivots::MERMAID_IDLE);
        addRun(HIT, "b04_ch04_mermaid_hit_", facing, pivots::MERMAID_HIT);
        addRun(SPAWN, "b04_ch04_mermaid_spawn_", facing, pivots::MERMAID_SPAWN[side]);
        addState(STATE_SPAWN, [this] {
            visible = true;
            setAnimation(SPAWN, {.onComplete = [this] { setState(STATE_IDLE); }});
        });
        addState(STATE_IDLE, [this] {
            m_active = true;
            setAnimation(IDLE, looping());
        });
        addState(STATE_HIT, [this] {
            constexpr int SPLASH_FRAME = 7;
            setAnimation(HIT, {.onComplete = [this] { visible = false; }});
            after(m_juggler, SPLASH_FRAME / FPS, [this] { showReel("b04ch04_mermaid_splash_"); });
        });
        setState(STATE_SPAWN);
        // Not while she is still in the garden, her dive included.
        addAppListener(events::Mermaid::CHECK_RESPAWN, [this] {
            if (!visible)
                setState(STATE_SPAWN);
        });
    }

    void onHit() override {
        appBroadcast(events::Scale::CHECK_RESPAWN.at(m_slot.intArg(1)));
        setState(STATE_HIT);
    }
};

// The feathers that a phoenix leaves behind. They lie there a while, and fade; each hit plays them afresh.
class FxPhoenixSmash : public SpriteComponent {
public:
    FxPhoenixSmash()
        : m_fallen(addChild(scenery::image(*this, "fx_phoenixhit_feathers_static_01"))),
          m_smash(add<FxFrameReel>(Point{}, "fx_guttersmash", Level::assets(), RESTING)),
          m_feathers(add<FxFrameReel>(Point{}, "fx_phoenixhit_feathers_anim_", Level::assets(), RESTING)) {}

    void play(Point at) {
        m_scene.destroy();
        Level::juggler().removeTweens(this);
        setPosition(at);
        scenery::pushOver(this);
        m_smash->rotation = randomReal(0, 2 * PI);
        m_smash->start();
        m_feathers->start();
        m_fallen->visible = false;
        alpha = 1;
        m_scene = settle().run(*this);
    }

private:
    static constexpr FrameReelOptions RESTING{.autoDestroy = false, .autoStart = false};

    Script settle() {
        Juggler& clock = Level::juggler();
        co_await Pause{clock, 0.25};
        m_fallen->visible = true;
        co_await Pause{clock, 1.75};
        appBroadcast(events::ChapterState::PUSH_ELEMENT_CONTAINER, this);
        co_await tween(clock, this, 0.25).fadeTo(0);
    }

    Image* m_fallen;
    FxFrameReel* m_smash;
    FxFrameReel* m_feathers;
    Handle<Object> m_scene;
};

// Flies off when hit, until the meter calls it back.
class Pheonix : public Element {
public:
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_FLY = "state_fly";

    using Element::Element;
    // A slot may take points away.
    void checkScore() override { scenery::awardScore(*this, m_slot.score, true); }

private:
    static constexpr std::string_view FLY = "animation_fly";
    static constexpr double CLIMB = 100;
    static constexpr double FLIGHT_TIME = 1;
    static constexpr double FADE_TIME = 0.75;

    void awake() override {
        constexpr int LOOKS[] = {0, 1, 7};

        Element::awake();
        const int variant = randomIndex(std::size(LOOKS));
        addRun(IDLE, "b04_ch04_RainbowPhoenix_idle_", LOOKS[variant], pivots::PHOENIX_IDLE[variant]);
        addRun(FLY, "b04_ch04_RainbowPhoenix_fly_", LOOKS[variant], pivots::PHOENIX_FLY[variant]);
        addState(STATE_IDLE, [this] {
            m_active = true;
            setAnimation(IDLE, looping());
        });
        addState(STATE_FLY, [this] { flyAway(); });
        setState(STATE_IDLE);
        addAppListener(events::Pheonix::CHECK_RESPAWN, &Pheonix::comeBack);
        // It lives on the overlay and among the elements, but ends with its phoenix.
        m_smash = keep(make<FxPhoenixSmash>());
    }

    void onHit() override { setState(STATE_FLY); }

    void flyAway() {
        setAnimation(FLY, looping());
        m_smash->play(position());
        tween(m_juggler, this, FADE_TIME).fadeTo(0).delay(FLIGHT_TIME - FADE_TIME);
        tween(m_juggler, this, FLIGHT_TIME).yTo(m_slot.y - CLIMB).ease(Ease::IN).onComplete([this] {
            m_away = true;
            // Aimed at the nest of its border slot, which listens only to the chapter's cue for all nests.
            appBroadcast(events::PheonixNest::CHECK_RESPAWN.at(m_slot.arg(0)));
        });
    }

    // Also while it is still coming down: it starts again from above, rather than two descents pulling at one bird.
    void comeBack() {
        if (!m_away)
            return;
        m_juggler.removeTweens(this);
        y = m_slot.y - CLIMB;
        alpha = 0;
        tween(m_juggler, this, FADE_TIME).fadeTo(1);
        tween(m_juggler, this, FLIGHT_TIME).yTo(m_slot.y).ease(Ease::OUT).onComplete([this] {
            m_away = false;
            setState(STATE_IDLE);
        });
    }

    bool m_away = false;
    FxPhoenixSmash* m_smash = nullptr;
};

// Hit while she holds the bubble, she passes it to the garden slot that her second argument names.
class VolleyballMermaid : public Element {
public:
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_HAS_BALL = "state_has_ball";
    static constexpr std::string_view STATE_PASS = "state_pass";

    using Element::Element;

private:
    static constexpr std::string_view HAS_BALL = "animation_has_ball";
    static constexpr std::string_view PASS = "animation_pass";

    void awake() override {
        constexpr int POSES = 3;
        constexpr int FACING_PLAYER = 6;

        Element::awake();
        const int pose = variant(POSES);
        // The first two poses are drawn two pixels lower and the third two higher, and sort a pixel so.
        const double shift = pose < 2 ? 1 : -1;
        y += shift;
        pivotY -= shift;
        addRun(IDLE, "b04_ch04_mermaid_idle_", FACING_PLAYER, pivots::MERMAID_IDLE);
        addRun(HAS_BALL, "b04_ch04_mermaid_volleyball_", pose + 1, pivots::VOLLEYBALL[pose]);
        addRun(PASS, "b04_ch04_mermaid_volleyballpass_", pose + 1, pivots::VOLLEYBALL[pose]);
        addState(STATE_IDLE, [this] { setAnimation(IDLE, looping()); });
        addState(STATE_HAS_BALL, [this] {
            m_active = true;
            setAnimation(HAS_BALL, looping());
        });
        addState(STATE_PASS, [this] {
            setAnimation(PASS, {.onComplete = [this] {
                             appBroadcast(events::VolleyballBubble::PASS_BALL, m_slot.intArg(1));
                             setState(STATE_IDLE);
                         }});
        });
        setState(STATE_IDLE);
        addAppListener(events::VolleyballMermaid::GIVE_BALL_TO.at(m_slot.id), [this] { setState(STATE_HAS_BALL); });
    }

    void onHit() override { setState(STATE_PASS); }
};

// One hit knocks them over for good.
class ToyBlocks : public Element {
public:
    using Element::Element;

private:
    void awake() override {
        Element::awake();
        addChild(scenery::image(*this, "ch06_blocks"));
        m_active = true;
    }

    void onHit() override {
        showReel("fx_guttersmash");
        visible = false;
    }
};

// Fires outwards when hit, and is ready again once it has recoiled.
class Cannon : public Element {
public:
    using Element::Element;

private:
    struct Side {
        const char* picture;
        Point pivot;
        Point muzzle;
        double degrees;
    };
    static constexpr Side SIDES[] = {{"b04ch05_cannon_0_001", {77, 52}, {-59, -13}, 180},
                                     {"b04ch05_cannon_2_001", {30, 68}, {-2, -55}, -90},
                                     {"b04ch05_cannon_4_001", {27, 37}, {56, -14}, 0},
                                     {"b04ch05_cannon_6_001", {29, 23}, {0, 36}, 90}};

    void awake() override {
        Element::awake();
        const Side& side = SIDES[variant(std::size(SIDES))];
        m_image = addChild(scenery::image(*this, side.picture, side.pivot));
        m_blast = make<ParticleEmitter>(Level::assets().getParticleConfig("fx_cannonblast"),
                                        Level::assets().getTexture("fx_puff"), m_juggler);
        m_blast->setPosition(side.muzzle);
        m_blast->rotation = PellarUtils::toRadian(side.degrees);
        const bool facesPlayer = side.muzzle.y > 0;
        addChildAt(m_blast, facesPlayer ? 1 : 0);
        m_active = true;
    }

    void onHit() override { fire().run(*this); }

    Script fire() {
        double& length = variant(std::size(SIDES)) % 2 == 0 ? m_image->scaleX : m_image->scaleY;
        co_await tween(m_juggler, m_image, 0.5).animate(length, 0.75).ease(Ease::OUT);
        co_await tween(m_juggler, m_image, 0.25).animate(length, 1.25).ease(Ease::IN);
        m_blast->start(0.01);
        co_await tween(m_juggler, m_image, 0.5).animate(length, 1).ease(Ease::OUT_ELASTIC);
        m_active = true;
    }

    Image* m_image = nullptr;
    ParticleEmitter* m_blast = nullptr;
};

} // namespace

void registerGardenElements() {
    registerGardenElement<Mermaid>(SpacePoints::MERMAID);
    registerGardenElement<Pheonix>(SpacePoints::PHEONIX);
    registerGardenElement<VolleyballMermaid>(SpacePoints::VOLLEYBALL);
    registerGardenElement<ToyBlocks>(SpacePoints::TOY_BLOCKS);
    registerGardenElement<Cannon>(SpacePoints::CANNON);
}

} // namespace pan
