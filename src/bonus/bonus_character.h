#pragma once

#include "core/animation/multi_animated_component.h"
#include "core/registry.h"
#include "engine/animation/script.h"
#include "models/level/bonus_config.h"

class ParticleEmitter;

// The boss of a bonus game: four frame runs that the level file names, one for each state. States are named from the
// player's side, so a boss plays WIN when it is beaten. A boss with props or scenes of its own derives from this:
//
//     class SoldierBonus : public BonusCharacter {
//         using BonusCharacter::BonusCharacter;
//         void awake() override {
//             BonusCharacter::awake();
//             behind(prop("cardsoldier", {49, 53}, {-75, 0}));
//         }
//     };
//
//     BonusCharacter::registerBoss<SoldierBonus>("SoldierBonus");
//
// It stands in a mirrored group, so its positive x is to the left on the screen.
class BonusCharacter : public MultiAnimatedComponent {
public:
    static constexpr const char* IDLE = "BonusCharacter.IDLE";
    static constexpr const char* HIT = "BonusCharacter.HIT";
    static constexpr const char* WIN = "BonusCharacter.WIN";
    static constexpr const char* LOSE = "BonusCharacter.LOSE";

    using Bosses = Registry<BonusCharacter*(Object& owner, const BonusCharacterConfig&)>;
    // By the last piece of the level file's class path. This class is always in it.
    static Bosses& registry();
    template <class Boss>
    static void registerBoss(std::string_view className) {
        registry().add(className, &makeBoss<Boss>);
    }

    static int healthOf(const BonusCharacterConfig& config);
    // Bosses and their pedestal are drawn smaller on phones. Pivots and offsets are given for tablets.
    static double deviceScale();
    static Point scaled(Point tablet) { return tablet * deviceScale(); }

    explicit BonusCharacter(const BonusCharacterConfig& config, double fps = FPS);

    const BonusCharacterConfig& config() const { return m_config; }

protected:
    // Builds the animations and enters IDLE, so what playIdle needs must be made before this is called.
    void awake() override;
    // The frames of a state's animation: by default, all that begin with its alias.
    virtual Textures framesOf(const BonusCharacterAnimatoinConfig& run) const;

    virtual void playIdle();
    virtual void playHit();
    virtual void playWin();
    virtual void playLose();

    // Shows one of the four: play(m_config.win, looping()). It is then currentFrameReel(), and m_tween drives it, and
    // its alias is m_current.
    void play(const BonusCharacterAnimatoinConfig& run, Playback playback = {});
    void mirrorAnimations();

    // From the level's store, with the pivot and the position scaled for the device, and not yet on the display list.
    // scenery::loop and scenery::playOnce play a clip.
    Image* prop(std::string_view name, Point pivot = {}, Point at = {});
    MovieClip* propClip(std::string_view prefix, Point pivot = {}, Point at = {}, double fps = MovieClip::DEFAULT_FPS);
    // The same, with the scaled pivot cut to whole pixels, as the figures that play beside a boss have it.
    MovieClip* figureClip(std::string_view prefix, Point pivot, double fps);
    // On the level clock, and not started. The particle's picture may also be a common one.
    ParticleEmitter* emitter(std::string_view particleFile, std::string_view texture, Point at = {});
    // Emits for a time counted by the wall clock, so that a pause does not stretch it, then goes when its last
    // particle has died.
    void poof(ParticleEmitter& particles, double seconds);
    static constexpr double POOF_TIME = 0.1;
    // Puts a prop below the four animations; addChild puts it on top.
    template <class Prop>
    Prop* behind(Prop* child) {
        addChildAt(child, 0);
        return child;
    }
    // A tween on the level clock.
    Tween& move(Object* target, double seconds);

    const BonusCharacterConfig m_config;
    // The alias of the run that the boss last asked for. A boss whose figure flies off in its own last run sets it
    // back to the idle's.
    std::string m_current;
    bool m_isHit = false;
    bool m_isWin = false;

    // The order the four runs are made in: where two share an alias, the later one's pivot holds.
    virtual std::array<const BonusCharacterAnimatoinConfig*, 4> runs() const;

private:
    template <class Boss>
    static BonusCharacter* makeBoss(Object& owner, const BonusCharacterConfig& config) {
        return owner.make<Boss>(config);
    }

    void buildAnimations();

    double m_fps;
};
