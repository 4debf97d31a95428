#include "stories/pan/parts.h"

#include "powerups/powerup_character.h"
#include "stories/pan/mechanics/hooks_ship.h"
#include "stories/pan/staging.h"

namespace pan {
namespace {

using Stage = BasePowerupCharacter;

constexpr double frameTime(int frames) {
    return frames / scenery::FPS;
}

// These runs are drawn heading left, and mirrored to cross to the right.
MovieClip* runner(Stage& stage, std::string_view prefix, double scale) {
    MovieClip* clip = stage.loopingProp(prefix);
    clip->scaleX = -scale;
    clip->scaleY = scale;
    return clip;
}

// The rows explode this long after a figure sets off, and so many seconds a cell.
constexpr double BLAST_WAIT = 1;
constexpr double BLAST_STEP = 0.15;

Script blastBehind(Stage& stage, Handle<Tween> crossing) {
    return stage.blastRowsBehind(crossing, BLAST_WAIT, BLAST_STEP);
}

// Peter's shadow tears itself loose, and slips across the board.
Script IGPPan1(Stage& stage) {
    MovieClip* peter = stage.figure("b04ch01_PeterPan_Anim_shadow_powerup_0");
    co_await stage.grow(peter);
    stage.move(peter, 0.1 * peter->totalTime()).fadeTo(0).delay(0.9 * peter->totalTime());
    co_await stage.frames(peter);
    co_await stage.leaveBook();

    Image* shadow = scenery::image(stage, "b04ch01_PeterPan_Anim_shadow_powerupResult_001");
    shadow->setScale(0.5);
    co_await blastBehind(stage, stage.crossRow(shadow));
}

// Hook gives the order to fire.
Script IGPPan2(Stage& stage) {
    MovieClip* hook = stage.figure("b04ch02_Hook_Anim_powerup_0");
    co_await stage.grow(hook);
    stage.frames(hook);
    // A last look at Hook, timed from the start of his order, and he is gone before the book closes.
    co_await stage.wait(hook->totalTime() + 0.2);
    hook->destroy();
    co_await stage.leaveBook();

    stage.fadeMask();
    auto* ball = stage.keep(stage.make<FxCannonBallShoot>());
    ball->shoot(*HooksShip::CANNON, stage.target());
    // Over the ball, which leaves the mouth small.
    scenery::pushOver(cannonFlash(stage, *HooksShip::CANNON));
    co_await ball->landed;
    ball->destroy();
    // The ball's landing ends the power-up, and its blast comes after.
    stage.finish();
    stage.blastSquare();
}

// Tinker Bell throws a handful of dust, which comes down on the gem.
Script IGPPan3(Stage& stage) {
    MovieClip* fairy = stage.figure("b04ch03_tinkerbell_powerup_0");
    co_await stage.grow(fairy);
    constexpr int DUST_FRAME = 8;
    stage.frames(fairy);
    co_await stage.wait(frameTime(DUST_FRAME));
    stage.book().addChild(pixieDust(stage, {}, 0.2));
    // She holds her last picture a while, timed from the start of her throw.
    co_await stage.wait(fairy->totalTime() + 0.5 - frameTime(DUST_FRAME));
    co_await stage.leaveBook();

    stage.fadeMask();
    scenery::pushOver(pixieDust(stage, stage.target(), 0.3));
    co_await stage.wait(0.2);
    stage.blastSquare();
}

// The mermaids play with their bubble, and one swims off across the board.
Script IGPPan4(Stage& stage) {
    MovieClip* mermaids = scenery::loop(stage.figure("b04ch04_Mermaids_powerup_0"));
    co_await stage.grow(mermaids);
    co_await stage.wait(2 * mermaids->totalTime() + 0.2);
    co_await stage.leaveBook();
    co_await blastBehind(stage, stage.crossRow(runner(stage, "b04ch04_Mermaids_powerupResult_0", 1.2)));
}

// Hook lunges, Peter dodges, and the chase crosses the board.
Script IGPPan5(Stage& stage) {
    constexpr double DODGE_TIME = 0.5;

    MovieClip* hook = stage.figure("b04ch05_Hook_Anim_powerup_0", {-70, 10});
    MovieClip* peter = stage.figure("b04ch05_PeterPan_powerup_0", {110, -50});
    constexpr double GROWING_TIME = 1.2;

    co_await stage.wait(Stage::ENTRY_DELAY);
    scenery::popIn(*peter, 0.75);
    scenery::popIn(*hook, 1);
    co_await stage.wait(GROWING_TIME);
    stage.frames(hook);
    stage.frames(peter);
    co_await stage.wait(frameTime(4));
    stage.move(peter, DODGE_TIME / 2).fadeTo(0).delay(DODGE_TIME / 2);
    co_await stage.move(peter, DODGE_TIME).moveTo(peter->position() + Point{200, -200});
    co_await stage.leaveBook();

    stage.crossRow(runner(stage, "b04ch05_PeterPan_powerupResult_0", 0.6));
    co_await blastBehind(stage, stage.crossRow(runner(stage, "b04ch05_Hook_Anim_powerupResult_0", 0.75), 3, 0.5));
}

// Nana barks, and bounds out of the book and across the board.
Script IGPPan6(Stage& stage) {
    MovieClip* nana = stage.figure("b04_ch03_nana_powerup_0");
    co_await stage.grow(nana);
    stage.move(nana, 1).xTo(200).delay(frameTime(14));
    stage.move(nana, 0.1 * nana->totalTime()).fadeTo(0).delay(frameTime(19));
    co_await stage.frames(nana);
    co_await stage.leaveBook();

    MovieClip* bounding = stage.loopingProp("b04_ch03_nana_powerup_result_0");
    bounding->setScale(0.4);
    co_await blastBehind(stage, stage.crossRow(bounding));
}

constexpr PowerupShow SHOWS[] = {
    {"ChapterPan1", IGPPan1}, {"ChapterPan2", IGPPan2}, {"ChapterPan3", IGPPan3},
    {"ChapterPan4", IGPPan4}, {"ChapterPan5", IGPPan5}, {"ChapterPan6", IGPPan6},
};

} // namespace

void registerPowerupShows() {
    ::registerPowerupShows(SHOWS);
}

} // namespace pan
