/*
 * Six coroutine scripts, one for each chapter, play a short act in the book and then clear part of
 * the board. They share one shape: figures perform in the book, leaveBook is awaited, and what
 * follows is drawn in stage.front() or falls down the columns before a blast. A line with co_await
 * holds the script until that step ends, while a line without it starts something that runs beside
 * the next steps, so dropping or adding one changes the timing. dropOnGem is the shared ending of
 * two acts. The table at the end ties the scripts to chapter names, and registerPowerupShows hands
 * it on.
 */
#include "stories/wonderland/parts.h"

#include "engine/textures/shapes.h"
#include "powerups/powerup_character.h"
#include "services/constants.h"

namespace wonderland {
namespace {

using Stage = BasePowerupCharacter;

// Something heavy falls onto its growing shadow, blasts the square and bounces away.
Script dropOnGem(Stage& stage, std::string_view picture) {
    const Point gem = stage.target();
    auto* shadow = stage.front().add<Image>(circleTexture(200, {.fill = BLACK}));
    shadow->centerPivot();
    shadow->setPosition(gem);
    shadow->scaleY = 0.5;
    shadow->alpha = 0.1;
    Image* weight = stage.front().addChild(scenery::image(stage, picture));
    weight->setPosition(gem.x, -300);
    weight->setScale(1.4);

    // The fall waits 0.4 s and lasts 1 s, so it ends at 1.4 s together with the shadow, which is
    // the one awaited. Change both durations together, or the blast no longer meets the landing.
    stage.move(weight, 1).yTo(gem.y).scaleTo(1).ease(Ease::IN).delay(0.4);
    co_await stage.move(shadow, 1.4).fadeTo(0.7).scaleTo(0.4, 0.2).ease(Ease::IN);
    stage.blastSquare();
    shadow->destroy();

    // Height has a tween of its own because it slows towards the top, while the sideways drift,
    // turn and fade keep the default ease. Both take 0.8 s, so awaiting the second covers the
    // first.
    stage.move(weight, 0.8).yTo(gem.y - 200).ease(Ease::OUT);
    co_await stage.move(weight, 0.8).xTo(gem.x + 200).rotateTo(PI).fadeTo(0).scaleTo(1.1);
}

// The rabbit hops closer and closer, then leaps across the board by way of the gem.
Script IGPWonderland1(Stage& stage) {
    constexpr double TIME_ANIM = 0.4;
    constexpr double JUMP_TIME = 1.6;
    constexpr double JUMP_OFFSET = 250;
    constexpr double INITIAL_SCALE = 1.4;

    MovieClip* rabbit = stage.figure("b01_ch01_rabbit_powerup_");
    co_await stage.grow(rabbit, 0.6);
    co_await stage.frames(rabbit, 6, TIME_ANIM);
    // The hops aim at scales 0.8, 1.0, 1.2 and 1.4. Each replays frames 7 to 13, and the scaling
    // lasts as long as the frames, so it is finished before the next hop sets its own target.
    for (int hop = 0; hop < 4; ++hop) {
        rabbit->setCurrentFrame(7);
        stage.move(rabbit, TIME_ANIM).scaleTo(0.8 + 0.2 * hop).ease(Ease::OUT_BACK);
        co_await stage.frames(rabbit, 13, TIME_ANIM);
    }
    rabbit->setCurrentFrame(14);
    co_await stage.frames(rabbit, 17, TIME_ANIM);
    co_await stage.leaveBook();

    const Point gem = stage.target();
    // The leap starts 250 above the gem, left of the board, and touches the gem halfway: 0.8 s
    // down and 0.8 s up again. Sideways motion is tweened apart from height and scale, since only
    // these speed up towards the gem and slow down after it.
    MovieClip* leaper = stage.front().addChild(stage.prop("rabbit_jump_powerup_", {-100, gem.y - JUMP_OFFSET}));
    leaper->setScale(INITIAL_SCALE);
    stage.frames(leaper, {}, JUMP_TIME);
    stage.move(leaper, JUMP_TIME / 2).yTo(gem.y).scaleTo(1).ease(Ease::IN);
    co_await stage.move(leaper, JUMP_TIME / 2).xTo(gem.x);
    stage.blastSquare();
    stage.move(leaper, JUMP_TIME / 2).yTo(gem.y - JUMP_OFFSET).scaleTo(INITIAL_SCALE).ease(Ease::OUT);
    co_await stage.move(leaper, JUMP_TIME / 2).xTo(Constants::GameWidth() + 100);
}

// The caterpillar smokes until he has vanished, and the smoke settles on the gem.
Script IGPWonderland2(Stage& stage) {
    MovieClip* caterpillar = stage.figure("caterpillar_powerup_", {20, 0});
    MovieClip* hookah = stage.figure("powerup_hooka_", {-100, 10});
    co_await stage.wait(Stage::ENTRY_DELAY);
    scenery::popIn(*hookah, 1);
    co_await scenery::popIn(*caterpillar, 1);
    co_await stage.frames(caterpillar, 14, 0.7 * caterpillar->totalTime());

    // Not awaited: the puffing goes on behind the smoke, and it is the end of the cloud's
    // animation that decides when the caterpillar vanishes.
    stage.frames(caterpillar, {}, 0.25 * caterpillar->totalTime()).repeat(5).reverse();
    OsselComponent* cloud = stage.book().addChild(
        stage.skeleton("caterpillar_skeleton", "catapillarSmoke", "start", OsselComponent::NONE, {0, -130}));
    co_await cloud->completed;
    caterpillar->alpha = 0;
    co_await stage.leaveBook();

    stage.front().addChild(stage.skeleton("little_smoke_skeleton", "smoke_powerup_poof", "start",
                                          OsselComponent::DESTROY, stage.target()));
    // The poof gets a second to spread before the blast, and half a second more before the script
    // ends.
    co_await stage.wait(1);
    stage.blastSquare();
    co_await stage.wait(0.5);
}

// The cat's sneeze brings down an acorn.
Script IGPWonderland3(Stage& stage) {
    MovieClip* cat = stage.figure("cat_powerup_");
    co_await stage.grow(cat);
    // A delayed call rather than an awaited pause, so that the sneeze starts 0.8 s into the frames
    // that the cat is already playing.
    defaultJuggler().delayCall(&stage, 0.8, [&stage] {
        stage.book().addChild(stage.skeleton("cat_skeleton", "catSneeze", "start", OsselComponent::DESTROY, {0, -200}));
    });
    co_await stage.frames(cat, 11, 0.7 * cat->totalTime());
    co_await stage.leaveBook(0.6);
    co_await dropOnGem(stage, "acorn_powerup");
}

// The hatter loses his temper and throws a teapot.
Script IGPWonderland4(Stage& stage) {
    MovieClip* hatter = stage.figure("hatterThrowNoTeapot");
    Image* teapot = stage.book().addChild(scenery::image(stage, "powerup_teapot"));
    teapot->setPosition(-85, -110);
    // Keeps the teapot out of sight through the entry delay, until popIn.
    teapot->setScale(0);
    co_await stage.wait(Stage::ENTRY_DELAY);
    scenery::popIn(*teapot, 1);
    co_await scenery::popIn(*hatter, 1);

    // The clip's own length is shared out as 0.3, 0.3 and 0.4 over its three stretches. For a clip
    // of 2 s that gives 0.6 s, 0.6 s for a pass of the swearing, and 0.8 s for the throw.
    const double length = hatter->totalTime();
    co_await stage.frames(hatter, 8, 0.3 * length);
    MovieClip* swearing = stage.book().addChild(stage.prop("swear_madhatter", {125, -230}));
    stage.frames(swearing).onComplete([swearing] { swearing->visible = false; });
    co_await stage.frames(hatter, 17, 0.3 * length).repeat(2);

    stage.frames(hatter, {}, 0.4 * length);
    // The delay lets the throwing frames begin before the teapot flies. It leaves upwards, and
    // dropOnGem then brings down a second picture of it.
    co_await stage.move(teapot, 0.7)
        .moveTo(teapot->x - 150, -0.7 * Constants::GameHeight())
        .ease(Ease::OUT)
        .delay(0.15);
    co_await stage.leaveBook();
    co_await dropOnGem(stage, "powerup_teapot2");
}

// Six card soldiers present arms, and march down three columns.
Script IGPWonderland5(Stage& stage) {
    constexpr int ABREAST = 3;
    std::vector<MovieClip*> soldiers(2 * ABREAST);
    // Counts down, so the lower row (0 to 2, at y 20) is made after the upper one (3 to 5, at y
    // -30). The remainder gives the column: soldier 5 has 5 % 3 - 1 = 1, so x is 90.
    for (int i = 2 * ABREAST - 1; i >= 0; --i)
        soldiers[i] = stage.figure("cardsoldier_powerup_", {90 * (i % ABREAST - 1), i < ABREAST ? 20 : -30});
    co_await stage.wait(1.2);
    for (size_t i = 0; i < soldiers.size(); ++i)
        scenery::popIn(*soldiers[i], 1, Level::juggler(), 0.2 * i);
    // The last soldier starts at 0.2 * 5 = 1 s and takes 1 s to pop in, so 2 s covers them all.
    // More soldiers or a longer stagger need a longer wait.
    co_await stage.wait(2);
    for (MovieClip* soldier : soldiers)
        stage.frames(soldier);
    co_await stage.wait(soldiers[0]->totalTime());
    co_await stage.leaveBook();

    auto* troop = stage.make<Sprite>();
    for (int i = 0; i < 2 * ABREAST; ++i) {
        // On the board the same six march in pairs: ranks 0, 0, 1, 1, 2, 2, each 80 below the one
        // before, with even numbers on the left.
        const int rank = i / 2;
        MovieClip* soldier = stage.loopingProp("cardsoldier_walk_powerup", {i % 2 ? 40 : -40, 80 * rank});
        soldier->pivotY = soldier->height();
        troop->addChild(soldier);
    }
    // Held instead of awaited, so that the columns can blast 1 s into the march. The script still
    // ends only with the march.
    const Handle<Tween> march = stage.fallDownColumn(troop);
    co_await stage.wait(1);
    stage.blastColumns(0.2);
    co_await march;
}

// The queen rages, lands on the gem and stamps on it.
Script IGPWonderland6(Stage& stage) {
    OsselComponent* queen =
        stage.book().addChild(stage.skeleton("queen_skeleton", "queenAnimation", "init", OsselComponent::NONE));
    co_await stage.grow(queen);
    queen->play("start");
    co_await queen->completed;
    // Made with NONE, the skeleton is taken away here, once its completion has been awaited.
    queen->destroy();
    co_await stage.leaveBook();

    MovieClip* jumper = stage.front().addChild(stage.prop("jumping_queen_", {stage.target().x, -100}));
    // Puts the point that lands on the gem at 85% of her height: for a height of 200, that is 170
    // from the top.
    jumper->pivotY = 0.85 * jumper->height();
    jumper->setScale(1.5);
    constexpr double FALL_TIME = 1;
    // The stamp is also timed on the clock that a pause leaves running, so that it comes once, whichever is first.
    Signal<> landed;
    stage.move(jumper, FALL_TIME).yTo(stage.target().y).scaleTo(1).ease(Ease::IN).onComplete([&landed] {
        landed.emit();
    });
    Handle<Object> stamp = defaultJuggler().delayCall(&stage, FALL_TIME, [&landed] { landed.emit(); });
    co_await landed;
    // When the tween lands her first, the delayed call is still pending. It holds a reference to
    // the local signal, so it is dropped here.
    stamp.destroy();
    stage.blastSquare({.extraWait = 1.5});
    co_await stage.frames(jumper).repeat(2);
}

// The names are spelled as registerBook registers the chapters. Entries that leave out the third
// value take that field's default.
constexpr PowerupShow SHOWS[] = {
    {"ChapterWonderland1", IGPWonderland1}, {"ChapterWonderland2", IGPWonderland2},
    {"ChapterWonderland3", IGPWonderland3}, {"ChapterWonderland4", IGPWonderland4},
    {"ChapterWonderland5", IGPWonderland5}, {"ChapterWonderland6", IGPWonderland6, true},
};

} // namespace

// The leading :: picks the global function that takes the table, not this one of the same name.
void registerPowerupShows() {
    ::registerPowerupShows(SHOWS);
}

} // namespace wonderland
