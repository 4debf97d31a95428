/*
 * Runs the garden pieces that leave their slot when hit and come back later, and registers them
 * beside two breakable kinds. A hit enters through doAction() in the Skittish base, which marks
 * the piece as away, broadcasts the pickup, calls the subclass's flee() and then scores. The way
 * back starts from an app broadcast and ends in idle(), whose settle() makes the piece hittable
 * again. The longer moves are coroutine scripts whose handles let a new move cancel an old one.
 */
#include "stories/oz/parts.h"

#include "engine/animation/script.h"
#include "engine/random.h"
#include "events/border.h"
#include "events/objective_manager.h"
#include "garden/breakable.h"
#include "stories/oz/characters/companions.h"
#include "stories/oz/cues.h"
#include "ui/effects/fx_frame_reel.h"
#include "ui/stage/scenery.h"

#include <cmath>

namespace oz {
namespace {

using Sound = QVRSoundManager;

constexpr BreakableKind Logs{.art = "logs", .looks = 3, .hits = 3, .sound = Sound::SFX_PICKUP_3};
constexpr BreakableKind Emerald{.art = "emerald_",
                                .looks = 3,
                                .hits = 2,
                                .sound = Sound::SFX_PICKUP_4,
                                .bursts = {"fx_emerald_bust", "fx_emerald_explode"},
                                .burstAt = BreakableKind::BurstAt::AFTER_COUNT,
                                .burstFps = 30};

// Leaves at the first hit, so only one shot at a time is fired at it.
class Skittish : public GardenElement {
public:
    using GardenElement::GardenElement;

    bool active() const final { return m_active; }
    // Gives true to the first caller and false until the next settle(). It leaves m_atHome alone,
    // so the doAction() that follows the claimed shot still counts.
    bool claimShot() final { return std::exchange(m_active, false); }
    bool doAction() final {
        m_active = false;
        // Tests m_atHome and not m_active, which claimShot() may already have cleared. A second
        // hit before settle() ends here, with no broadcast and no score.
        if (!std::exchange(m_atHome, false))
            return false;
        appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
        flee();
        checkScore();
        return true;
    }

protected:
    virtual void flee() = 0;
    bool atHome() const { return m_atHome; }
    // Nothing else raises these flags. Both start false, so a piece cannot be hit until its
    // awake() has reached idle().
    void settle() { m_active = m_atHome = true; }

private:
    bool m_active = false;
    bool m_atHome = false;
};

// Flies off over the top of the screen, and comes back from the Scarecrow when his swarm leaves.
class Crow : public Skittish {
public:
    using Skittish::Skittish;

    // A hit passes at once to the flight out.
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_HIT = "state_hit";
    static constexpr std::string_view STATE_FLYOUT = "state_flyout";
    static constexpr std::string_view STATE_RETURNING = "state_returning";

    // Worked out from the flags and the script handle, not stored. A crow that is away is
    // returning while m_return holds a script and flying out otherwise, so m_return has to test
    // false once that script has ended. STATE_HIT is never reported.
    std::string_view currentState() const {
        if (atHome())
            return STATE_IDLE;
        return m_return ? STATE_RETURNING : STATE_FLYOUT;
    }

private:
    static constexpr std::string_view IDLE = "animation_idle";
    static constexpr std::string_view FLAP = "animation_flap";

    void awake() override {
        Skittish::awake();
        addAnimation(IDLE, scenery::clip(*this, "crow_idle_", Point{76, 65}));
        m_flap = addAnimation(FLAP, scenery::clip(*this, "crow_flap2_", Point{41, 41}));
        scenery::popIn(*this);
        idle();
        // Each crow hears it itself, in the order of the slots.
        addAppListener(events::GardenManager::RETURN_CROWS, [this] {
            // A crow already on its way back ignores a repeated call, so two return scripts never
            // move it at once.
            if (currentState() != STATE_IDLE && currentState() != STATE_RETURNING)
                m_return = returnCrow().run(*this);
        });
    }

    void idle() {
        settle();
        setAnimationFrame(IDLE, 0);
        schedulePeck();
    }

    // Each peck books the next one, up to 30 seconds ahead. Replacing the pending call keeps a
    // single chain when idle() starts it anew after a return.
    void schedulePeck() { replaceDelayCall(m_juggler, &Crow::peck, randomReal(0, 30)); }
    void peck() {
        // The chain of pecks stops here once the crow has left; idle() starts it again.
        if (!atHome())
            return;
        restartAnimation(IDLE);
        schedulePeck();
    }

    void flee() override {
        scenery::playSfx(Sound::SFX_CROW_HITTED);
        MovieClip* burst = scenery::clip(*this, "crowsplosion");
        burst->y = -15;
        // Index 0 puts the burst beneath the crow's own pictures.
        addChildAt(burst, 0);
        tween(m_juggler, burst, 0.8).frameTo(burst->lastFrame()).onComplete([burst] { burst->destroy(); });

        // Only the picture leaves, so that the burst and the score stay on the slot.
        setAnimation(FLAP, looping());
        // The target is in the crow's own coordinates, hence the subtraction of x and y. For a
        // crow at (400, 300) the picture goes to x between -450 and -300 and y -400, which in the
        // parent is x from -50 to 100 and y -100, above the top edge.
        m_flight = tween(m_juggler, m_flap, 1).moveTo(100 - x - randomReal(0, 150), -100 - y).rotateTo(0.5);
        scenery::pushOver(this);
    }

    Script returnCrow() {
        // On the way back the whole crow moves, not just its picture. The old flight has to stop
        // and the picture return to the origin first, or it would be drawn away from the crow.
        m_flight.destroy();
        m_flap->setPosition({});
        m_flap->rotation = 0;
        setPosition(Scarecrow::perch());

        // The further left the slot, the longer the flight: a slot at x 600 takes 0.4 + 0.8 = 1.2
        // seconds plus the random part.
        const double seconds = randomReal() + (1000 - m_slot.x) / 1000.0 + 0.8;
        tween(m_juggler, this, seconds).xTo(m_slot.x).ease(Ease::OUT);
        // Height has its own tween so that only the fall bounces. Both tweens last equally long,
        // so waiting for this one waits for the whole flight.
        const Handle<Tween> landing = tween(m_juggler, this, seconds).yTo(m_slot.y).ease(Ease::OUT_BOUNCE);
        co_await Pause{m_juggler, 0.3};
        setAnimation(IDLE);
        co_await landing;
        // flee() had moved the crow to the upper layer. It rejoins the garden only after landing,
        // and only then can it be hit again.
        m_originalParent->addChild(this);
        idle();
    }

    MovieClip* m_flap = nullptr;
    Handle<Tween> m_flight;
    Handle<Object> m_return;
};

// The dust and leaves of a munchkin's bush.
class FxMunchkinSmash : public SpriteComponent {
public:
    explicit FxMunchkinSmash(const std::string& bush)
        : m_dust(addReel("fx_guttersmash")), m_leaves(addReel("fx_munchkin_bush_" + bush + "_")) {}

    void play(Point at) {
        setPosition(at);
        scenery::pushOver(this);
        m_dust->rotation = randomReal(0, 2 * PI);
        m_dust->start();
        m_leaves->start();
    }

private:
    FxFrameReel* addReel(const std::string& prefix) {
        // Both reels are played again at each hit, so they must neither destroy themselves at the
        // end nor start when added.
        return add<FxFrameReel>(Point{}, prefix, Level::assets(),
                                FrameReelOptions{.autoDestroy = false, .autoStart = false});
    }

    FxFrameReel* m_dust;
    FxFrameReel* m_leaves;
};

// Hides in a bush. A hit makes it jump to the border slot that its argument names, and the twister sends it back.
class MunchkinGarden : public Skittish {
public:
    MunchkinGarden(const Slot& slot, bool boy) : Skittish(slot), m_word(boy ? "boy" : "girl") {
        // The drop and the pivot cancel out on screen: the picture stays where the slot is, while
        // y is 15 greater for anything that sorts by it.
        y += SORTING_DROP;
        pivotY = SORTING_DROP;
        // Must follow the change of y, since position() is part of the sum. If nobody answers the
        // broadcast, the way is zero and the leap stays at the bush.
        m_way = appBroadcast(events::BorderManager::GET_XY_SPOT, target()).valueOr(position()) - position();
        m_sideways = std::abs(m_way.x) > std::abs(m_way.y);
    }

private:
    static constexpr double SORTING_DROP = 15;
    static constexpr double HAT_FPS = 12;

    int target() const { return m_slot.intArg(0); }
    // Names the way home, so it is the reverse of m_way: a border slot at (200, 30) from the bush
    // gives "Left".
    const char* diveDirection() const {
        return m_sideways ? (m_way.x > 0 ? "Left" : "Right") : (m_way.y > 0 ? "Up" : "Down");
    }

    void awake() override {
        Skittish::awake();
        const std::string bush = std::to_string(randomInt(1, 3));
        m_bush = addChild(scenery::image(*this, "munchkin_bush_000" + bush));
        m_hat = addChild(scenery::clip(*this, "munchkin_" + m_word + "hat", {}, HAT_FPS));
        m_hat->pivotY = m_hat->height() + 5;
        m_jumper = addChild(scenery::image(*this, "popup" + m_word));
        m_jumper->pivotY += 20;
        m_diver = addChild(scenery::image(*this, "munchkin" + m_word + "_dive" + diveDirection()));
        m_smash = keep(make<FxMunchkinSmash>(bush));
        scenery::popIn(*this);
        idle();

        addAppListener(events::MunchkinGarden::RETURN_BUSH, [this] {
            if (atHome())
                return;
            // A repeated call restarts the dive instead of running two on the same picture.
            m_dive.destroy();
            m_dive = diveHome().run(*this);
        });
    }

    void idle() {
        settle();
        m_jumper->visible = m_diver->visible = false;
        m_hat->visible = true;
        scenery::playOnce(m_hat);
    }

    void flee() override {
        scenery::playSfx(Sound::SFX_MUNCHKIN);
        m_hat->visible = false;
        scenery::popIn(*m_bush, 1);
        m_bush->setScale(0.5);
        m_smash->play(position() - Point{0, 25});
        m_jump.destroy();
        m_jump = jump().run(*this);
    }

    // Points are relative to the bush: {} is home and m_way is the border slot. The border is told
    // to wake its munchkin only after the jumper has landed and been hidden, so the two are not
    // seen together.
    Script jump() {
        launch(m_jumper, {});
        co_await tween(m_juggler, m_jumper, 0.15).moveTo(arcPoint(3)).scaleTo(1.1).ease(Ease::IN);
        co_await leg(m_jumper, m_way, 0.6, Ease::OUT, Ease::OUT_BOUNCE).along.scaleTo(1.2);
        m_jumper->visible = false;
        appBroadcast(events::MunchkinBorder::WAKE_UP, target());
    }

    Script diveHome() {
        m_jumper->visible = false;
        launch(m_diver, m_way);
        co_await leg(m_diver, arcPoint(2), 0.25, Ease::LINEAR, Ease::OUT).x.scaleTo(1.1);
        co_await leg(m_diver, {}, 0.25, Ease::LINEAR, Ease::IN).along.scaleTo(1);
        idle();
    }

    void launch(Image* picture, Point from) {
        // A tween left from an earlier leap would go on pulling the picture, and that leap may
        // have left it enlarged, so both are reset.
        m_juggler.removeTweens(picture);
        picture->visible = true;
        picture->setPosition(from);
        picture->setScale(1);
    }

    // The top of a leap, a share of the way along.
    Point arcPoint(int share) const {
        // With m_way (300, 60) and a share of 3 this gives (100, -40): a third of the way, lifted
        // by 40. A leap up or down swings 10 to the left instead.
        return m_sideways ? Point{std::trunc(m_way.x / share), -40} : Point{-10, std::trunc(m_way.y / share)};
    }

    // Part of a leap, eased one way along its main direction and another way across it. Both end together.
    struct Leg {
        Tween& along;
        Tween& x;
    };
    // Sideways, the main tween carries x and the cross tween y; otherwise they swap. Callers may
    // await or extend either one, as both have the same length.
    Leg leg(Image* picture, Point to, double seconds, Ease along, Ease across) {
        Tween& main = tween(m_juggler, picture, seconds).ease(along);
        Tween& cross = tween(m_juggler, picture, seconds).ease(across);
        (m_sideways ? main : cross).xTo(to.x);
        (m_sideways ? cross : main).yTo(to.y);
        return {main, m_sideways ? main : cross};
    }

    const std::string m_word;
    // From here to its border slot.
    Point m_way;
    bool m_sideways = false;
    Image* m_bush = nullptr;
    MovieClip* m_hat = nullptr;
    Image* m_jumper = nullptr;
    Image* m_diver = nullptr;
    FxMunchkinSmash* m_smash = nullptr;
    Handle<Object> m_jump;
    Handle<Object> m_dive;
};

} // namespace

void registerGardenElements() {
    // The last argument reaches the constructor as `boy`, which picks the art names.
    registerGardenElement<MunchkinGarden>(SpacePoints::MUNCHKIN_BOY, true);
    registerGardenElement<MunchkinGarden>(SpacePoints::MUNCHKIN_GIRL, false);
    registerGardenElement<Crow>(SpacePoints::CROW);
    registerGardenElement<Breakable>(SpacePoints::LOGS, Logs);
    registerGardenElement<Breakable>(SpacePoints::EMERALD, Emerald);
}

} // namespace oz
