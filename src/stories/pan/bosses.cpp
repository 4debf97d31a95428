/*
 * Plays the endings and hits of three bonus bosses by overriding the play methods of
 * BonusCharacter. Each starts a run from m_config and adds props of its own, which move() then
 * carries along or off the stage. Most of these moves run side by side and are not waited for;
 * only the window's children fly by script, because their path has two parts. registerBosses()
 * ties each class to the name it is created by.
 */
#include "stories/pan/parts.h"

#include "bonus/bonus_character.h"
#include "events/game.h"
#include "services/constants.h"
#include "ui/stage/scenery.h"

namespace pan {
namespace {

// The three children in flight. The boss's own win and lose runs show Michael alone, and the other two join him.
class KidsPan2 : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    static constexpr Point JOHN_AT{-160, -170};
    static constexpr Point WENDY_AT{-15, -200};
    static constexpr double FLIGHT_TIME = 2.5;

    void playWin() override {
        // Relative to the boss, with negative y upwards: a stage 768 high gives -968.
        const double sky = -(Constants::GameHeight() + 200);
        play(m_config.win, looping());
        m_current = m_config.idle.alias;
        // All three take the same time, so distance sets their speed. They fan out as they climb:
        // this one to the right, John to the left and Wendy straight up.
        move(currentFrameReel(), FLIGHT_TIME).moveTo(300, sky);
        move(join("b04_ch02_john_bonus_win_loop_", JOHN_AT), FLIGHT_TIME).moveTo(-500, sky);
        move(join("b04_ch02_wendy_bonus_win_loop_", WENDY_AT), FLIGHT_TIME).yTo(sky);
    }

    void playLose() override {
        play(m_config.lose, looping());
        m_current = m_config.idle.alias;
        currentFrameReel()->scaleX = -1;
        move(currentFrameReel(), FLIGHT_TIME).moveTo(-200, 300).fadeTo(0);
        move(join("b04_ch02_john_bonus_lose_loop_", JOHN_AT), FLIGHT_TIME).moveTo(-600, -600).fadeTo(0);
        move(join("b04_ch02_wendy_bonus_lose_loop_", WENDY_AT), FLIGHT_TIME).moveTo(100, -600).fadeTo(0);

        MovieClip* blast = addChild(scenery::clip(*this, "fx_explosion_", {}, MovieClip::DEFAULT_FPS));
        // The blast is hidden at its end, not destroyed, and stays a child of the boss.
        scenery::playOnce(blast).onComplete([blast] { blast->visible = false; });
    }

    MovieClip* join(std::string_view prefix, Point at) {
        MovieClip* child = addChild(scenery::loop(propClip(prefix)));
        child->setPosition(at);
        return child;
    }
};

// Wendy in the air above the island. Each hit is shown by Tinker Bell, who darts up from the corner of the stage.
class ThinkerBellPan3 : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    // Also on a phone, whose pictures of her stand lower for it.
    static constexpr double LIFT = 100;

    void awake() override {
        constexpr double FAIRY_FPS = 24;

        BonusCharacter::awake();
        // The endings start from this raised place: a win brings her down by the same 100, a loss
        // takes her 100 further up and to the left.
        y -= LIFT;
        mirrorAnimations();
        // The fairy goes to the game and not to the boss's children, so she is placed on the stage
        // and does not move or fade with Wendy. The handle keeps hold of her for later hits.
        m_fairy = keep(propClip("b04_ch03_tinkerbell_bonus_hit_", {}, {}, FAIRY_FPS));
        // Sets her lower edge on the bottom of the stage: 768 high with a clip of 300 gives y 468.
        m_fairy->y = Constants::GameHeight() - m_fairy->height();
        m_fairy->visible = m_fairy->touchable = false;
        appBroadcast(events::Game::PUSH_CHILD, m_fairy.get());
    }

    void playHit() override {
        // Her visibility doubles as the busy flag. A hit that comes while she is flying is covered
        // by that flight, which is not restarted.
        if (std::exchange(m_fairy->visible, true))
            return;
        scenery::playOnce(m_fairy).onComplete([this] {
            m_fairy->visible = false;
            // The game may have ended while she flew.
            if (currentState() == HIT)
                setState(IDLE);
        });
    }

    void playWin() override {
        m_isWin = true;
        playAndLeave(m_config.win, {0, LIFT});
    }
    void playLose() override { playAndLeave(m_config.lose, {-LIFT, -LIFT}); }

    void playAndLeave(const BonusCharacterAnimatoinConfig& run, Point way) {
        // The position is read when the run ends, so the way counts from wherever she is by then.
        play(run, {.onComplete = [this, way] { move(this, 0.5).moveTo(position() + way).fadeTo(0); }});
    }

    Handle<MovieClip> m_fairy;
};

// The nursery window. Once it is open, the children swoop in through it.
class WindowPan6 : public BonusCharacter {
    using BonusCharacter::BonusCharacter;

    struct Flight {
        const char* run;
        double startY;
        double swoopTime;
        // This point and the end pass through scaled() when used, while startY goes to propClip as
        // it stands.
        Point lowest;
        Point end;
        bool bringsFrame = false;
    };

    void awake() override {
        BonusCharacter::awake();
        mirrorAnimations();
    }

    void playWin() override {
        // Has to be static: flyHome() is a coroutine that takes its flight by reference and still
        // reads it after playWin() has returned.
        static constexpr Flight FLIGHTS[] = {{"b04_ch06_john_bonus_win_", -600, 1, {90, -220}, {-80, -310}},
                                             {"b04_ch06_wendy_bonus_win_", -650, 0.8, {80, -210}, {-100, -320}, true},
                                             {"b04_ch06_michael_bonus_win_", -550, 1.2, {40, -180}, {-120, -300}}};
        play(m_config.win);
        // The three scripts run at once. Wendy's swoop of 0.8 seconds is the shortest, so the
        // frame she brings goes up while the others are still coming in.
        for (const Flight& flight : FLIGHTS)
            flyHome(flight).run(*this);
    }

    Script flyHome(const Flight& flight) {
        constexpr double START_X = 400;

        MovieClip* child = addChild(propClip(flight.run, {}, {START_X, flight.startY}));
        child->scaleX = -1;
        scenery::playOnce(child);
        move(child, flight.swoopTime).xTo(scaled(flight.lowest).x);
        // Across and down are separate tweens so that only the fall slows towards its lowest
        // point. Both last swoopTime, so waiting for one is enough.
        co_await move(child, flight.swoopTime).yTo(scaled(flight.lowest).y).ease(Ease::OUT);

        // From here on they are behind the frame.
        if (flight.bringsFrame)
            addChild(prop("window_win", {m_config.win.pivotX, m_config.win.pivotY}))->scaleX = -1;
        move(child, 1).xTo(scaled(flight.end).x);
        move(child, 1).yTo(scaled(flight.end).y).ease(Ease::IN);
        // Starts halfway through the one-second climb and ends with it. The script itself does not
        // wait for these last three tweens.
        move(child, 0.5).fadeTo(0).delay(0.5);
    }
};

} // namespace

void registerBosses() {
    BonusCharacter::registerBoss<KidsPan2>("KidsPan2");
    BonusCharacter::registerBoss<ThinkerBellPan3>("ThinkerBellPan3");
    BonusCharacter::registerBoss<WindowPan6>("WindowPan6");
}

} // namespace pan
