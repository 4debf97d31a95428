#include "stories/wonderland/parts.h"

#include "engine/animation/script.h"
#include "engine/random.h"
#include "events/border.h"
#include "events/objective_manager.h"
#include "garden/breakable.h"
#include "stories/wonderland/characters.h"
#include "stories/wonderland/cues.h"
#include "ui/stage/scenery.h"

#include <algorithm>
#include <cmath>

namespace wonderland {
namespace {

using Sound = QVRSoundManager;

constexpr std::string_view IDLE = "animation_idle";
constexpr std::string_view HIT = "animation_hit";
constexpr double SLOW_FPS = 12;

// Wonderland's elements all pop in.
class Element : public GardenElement {
public:
    using GardenElement::GardenElement;

protected:
    void awake() override {
        GardenElement::awake();
        scenery::popIn(*this);
    }
};

// Each stage stands on a pivot of its own, and so does each look of the flowers.
constexpr Point MUSHROOM_PIVOTS[] = {{23, 35}, {23, 30}, {21, 26}};
constexpr Point WILD_FLOWER_PIVOTS[] = {{21, 23}, {21, 24}, {21, 24}, {21, 24}, {23, 19}, {24, 19},
                                        {24, 19}, {24, 19}, {16, 23}, {16, 23}, {15, 23}, {15, 23}};

// Its slot may say how many hits are left. A shot that finds it gone still bursts.
constexpr BreakableKind Mushrooms{.art = "mushrooms_",
                                  .framePivots = MUSHROOM_PIVOTS,
                                  .hits = 3,
                                  .hitsFromSlot = true,
                                  .sound = Sound::SFX_MUSHROOM,
                                  .scoresFirst = true,
                                  .bursts = {"fx_mushroom_explosion_"},
                                  .burstsWhenGone = true};
constexpr BreakableKind WildFlowers{.art = "wildflowers_",
                                    .looks = 3,
                                    .framePivots = WILD_FLOWER_PIVOTS,
                                    .hits = 4,
                                    .hitsFromSlot = true,
                                    .sound = Sound::SFX_PICKUP_5,
                                    .scoresFirst = true,
                                    .bursts = {"fx_wildflower_explosion_"},
                                    .burstsWhenGone = true};

class Mushroom : public Breakable {
public:
    explicit Mushroom(const Slot& slot) : Breakable(slot, Mushrooms) {
        addAppListener(events::Mushroom::HIGHLIGHT_ALL, &Mushroom::highlight);
        addAppListener(events::Mushroom::UNHIGHLIGHT_ALL, &Mushroom::unhighlight);
    }

    void highlight() override {
        m_highlight.destroy();
        m_highlight = scenery::loop(scenery::clip(*this, "fx_hint_"));
        m_highlight->setScale(0.75);
        m_highlight->y = -5;
        addChildAt(m_highlight, 0);
    }

    // Back at its standing size, whatever the hits had made of it.
    void unhighlight() override {
        setScale(scenery::STANDING_SCALE);
        m_highlight.destroy();
    }

private:
    Handle<MovieClip> m_highlight;
};

// Vanishes in a puff, pours into the cup on the border slot that its second argument names, and returns.
class Teapot : public Element {
public:
    using Element::Element;

    bool active() const override { return m_active; }
    // A shot launched before the last one landed starts it all again, from the puff.
    bool doAction() override {
        m_active = false;
        m_frames.destroy();
        m_teapotPoof->visible = true;
        m_frames = scenery::playOnce(m_teapotPoof).onComplete([this] { pour(); });
        checkScore();
        m_image->alpha = 0;
        appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
        return true;
    }

private:
    static constexpr double POUR_DROP = 15;
    static constexpr double FILL_DELAY = 0.3;

    void awake() override {
        constexpr int LOOKS = 9;
        constexpr Point PIVOTS[LOOKS] = {{31, 39}, {26, 46}, {32, 47}, {29, 41}, {27, 47},
                                         {28, 44}, {31, 44}, {33, 45}, {27, 42}};
        constexpr Point POUR_PIVOT{50, 95};

        Element::awake();
        m_startPosition = Point(m_slot.x, m_slot.y);
        const int type = m_slot.intArg(0);
        const std::string look = std::to_string(type);
        m_image = addChild(scenery::image(*this, "teapot_" + look));
        const bool known = type >= 0 && type < LOOKS;
        m_image->setPivot(known ? PIVOTS[type].x : std::floor(m_image->width() / 2),
                          known ? PIVOTS[type].y : m_image->height() - 20);
        m_movie = addChild(scenery::clip(*this, "teapot_anim_" + look + "_", POUR_PIVOT, SLOW_FPS));
        m_teapotPoof = addChild(scenery::reel(*this, "fx_teapot_poof"));
        m_movie->visible = m_teapotPoof->visible = false;

        const Point cup = appBroadcast(events::BorderManager::GET_XY_SPOT, cupSlot()).valueOr(position());
        // Drawn at the pot's scale, the pour reaches past the cup; each shape's art bends its stream back into it.
        m_movie->setPosition(cup - position() - Point{0, POUR_DROP});
    }

    int cupSlot() const { return m_slot.intArg(1); }

    void pour() {
        // With no cup to aim at, it bends down to the ground.
        y = m_startPosition.y + (appBroadcast(events::BorderManager::GET_PICKED, cupSlot()) ? POUR_DROP : 0);
        scenery::pushOver(this);
        m_teapotPoof->visible = false;
        m_movie->visible = true;
        m_frames = scenery::playOnce(m_movie).onComplete([this] { finish(); });
        scenery::playSfx(Sound::SFX_TEA_POURING);
        // A pour cut short by another hit still fills the cup.
        delayCallCustomJuggler(m_juggler, &Teapot::fill, FILL_DELAY);
    }

    void fill() { appBroadcast(events::Cup::FILL, cupSlot()); }

    void finish() {
        y = m_startPosition.y;
        m_originalParent->addChild(this);
        m_movie->visible = false;
        // The puff rests on its last frame, which is clear.
        m_teapotPoof->visible = true;
        m_frames = scenery::playOnce(m_teapotPoof);
        m_image->alpha = 1;
        m_active = true;
    }

    Image* m_image = nullptr;
    MovieClip* m_movie = nullptr;
    MovieClip* m_teapotPoof = nullptr;
    // Where it stands on its slot, and comes back to after pouring.
    Point m_startPosition;
    // The puff's or the pour's.
    Handle<Tween> m_frames;
    bool m_active = true;
};

// Hit while it has the ball, it passes it to the flamingo on the garden slot that its second argument names.
class Flamingo : public Element {
public:
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_HIT = "state_hit";

    using Element::Element;

    bool active() const override { return true; }
    // A hit while the last one still plays lets it play on.
    bool doAction() override {
        setState(STATE_HIT);
        if (!m_hasBall)
            return false;
        scenery::playSfx(Sound::SFX_FLAMINGO);
        scoreGardenHit(*this);
        // Each hit passes the ball, to the same flamingo.
        delayCallCustomJuggler(m_juggler, &Flamingo::passBall, PASS_DELAY);
        return true;
    }

private:
    static constexpr double PASS_DELAY = 0.3;

    void awake() override {
        struct Stance {
            Point pivot;
            double drop;
        };
        constexpr Stance STANCES[] = {{{70, 84}, 2}, {{28, 85}, -2}, {{53, 98}, 0}};

        Element::awake();
        const int type = m_slot.intArg(0);
        const Stance stance = type >= 0 && type < std::ssize(STANCES) ? STANCES[type] : Stance{};
        const std::string suffix = std::to_string(type) + "_";
        addAnimation(IDLE, scenery::clip(*this, "flamingo_idle_" + suffix, stance.pivot, SLOW_FPS));
        addAnimation(HIT, scenery::clip(*this, "flamingo_hit_" + suffix, stance.pivot, SLOW_FPS));
        y += stance.drop;
        addState(STATE_IDLE, [this] { idle(); });
        addState(STATE_HIT, [this] {
            killDelayCallCustomJuggler(m_juggler, &Flamingo::idle);
            setAnimation(HIT, {.onComplete = [this] { setState(STATE_IDLE); }});
        });
        setState(STATE_IDLE);

        addAppListener(events::Flamingo::SET_BALL, [this](int slot) {
            m_hasBall = slot == m_slot.id;
            if (m_hasBall)
                appBroadcast(events::Hedgehog::SET_TARGET_POSITION, slot);
        });
    }

    // Now and then, while it stands idle.
    void idle() {
        restartAnimation(IDLE);
        replaceDelayCall(m_juggler, &Flamingo::idle, randomReal(0, 15));
    }

    void passBall() {
        scenery::playEffect(*this, "fx_flamingo_hit", position());
        appBroadcast(events::Flamingo::SET_BALL, m_slot.intArg(1));
    }

    bool m_hasBall = m_slot.id == FIRST_BALL_SLOT;
};

// Wobbles as the hedgehog rolls through. Nothing is ever shot at it.
class Hoop : public Element {
public:
    using Element::Element;

    bool active() const override { return false; }
    bool doAction() override {
        checkScore();
        return false;
    }

private:
    void awake() override {
        Element::awake();
        // Types 1 and 3 stand sideways; 3 is the one on the right, which the board must not cover.
        const int type = m_slot.intArg(0);
        const bool sideways = type == 1 || type == 3;
        MovieClip* movie = addChild(scenery::reel(*this, sideways ? "hoops_1_" : "hoops_0_"));
        movie->pivotY += sideways ? 15 : 5;
        if (type == 3) {
            movie->scaleX = -1;
            scenery::pushOver(this);
        }
        addAppListener(events::Hoop::START_ANIM, [this, movie](int slot) {
            if (slot == m_slot.id)
                scenery::playOnce(movie);
        });
    }
};

// Falls when hit, and lies there until the queen rages.
class CardSoldier : public Element {
public:
    static constexpr std::string_view STATE_IDLE = "state_idle";
    static constexpr std::string_view STATE_HIT = "state_hit";
    static constexpr std::string_view STATE_UP = "state_up";

    using Element::Element;

    bool active() const override { return currentState() == STATE_IDLE; }
    bool doAction() override {
        if (!active())
            return false;
        appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
        setState(STATE_HIT);
        checkScore();
        return true;
    }

private:
    static constexpr std::string_view UP = "animation_up";

    void awake() override {
        struct Stance {
            const char* art;
            double mirror;
            // From the middle of the picture's bottom edge.
            Point pivot;
        };
        constexpr Stance STANCES[] = {{"1_", -1, {-27, -33}}, {"2_", 1, {0, -20}}, {"1_", 1, {-25, -33}}};

        Element::awake();
        // Only these three are drawn.
        const int type = m_slot.intArg(0);
        const bool drawn = type >= 0 && type < std::ssize(STANCES);
        if (drawn) {
            const Stance& stance = STANCES[type];
            const auto addRun = [&](std::string_view id, const std::string& stem) {
                MovieClip* clip = addAnimation(id, scenery::clip(*this, stem + stance.art, {}, SLOW_FPS));
                clip->setPivot(clip->pivotX + stance.pivot.x, clip->height() + stance.pivot.y);
                clip->scaleX = stance.mirror;
            };
            addRun(IDLE, "cardsoldier_idle_");
            addRun(HIT, "cardsoldier_fall_");
            addRun(UP, "cardsoldier_up_");
        }
        const auto play = [this, drawn](std::string_view id, Playback playback) {
            if (drawn)
                setAnimation(id, std::move(playback));
        };
        addState(STATE_IDLE, [play] { play(IDLE, looping()); });
        addState(STATE_HIT, [this, play] {
            scenery::playSfx(Sound::SFX_CARD_SOLDIER);
            play(HIT, {});
            scenery::playEffect(*this, "fx_star_pow", position());
        });
        addState(STATE_UP, [this, play] { play(UP, {.onComplete = [this] { setState(STATE_IDLE); }}); });
        setState(STATE_IDLE);

        addAppListener(events::CardSoldier::UP_CARD, [this] {
            if (currentState() == STATE_HIT)
                setState(STATE_UP);
        });
    }
};

} // namespace

void registerGardenElements() {
    registerGardenElement<Mushroom>(SpacePoints::MUSHROOM);
    registerGardenElement<Breakable>(SpacePoints::WILD_FLOWER, WildFlowers);
    registerGardenElement<Teapot>(SpacePoints::TEAPOT);
    registerGardenElement<Flamingo>(SpacePoints::FLAMINGO);
    registerGardenElement<Hoop>(SpacePoints::HOOP);
    registerGardenElement<CardSoldier>(SpacePoints::CARD_SOLDIER);
}

} // namespace wonderland
