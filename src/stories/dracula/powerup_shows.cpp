#include "stories/dracula/parts.h"

#include "engine/random.h"
#include "events/in_game_powerups.h"
#include "powerups/powerup_character.h"
#include "services/board_geometry.h"
#include "ui/effects/fx_lightning.h"
#include "ui/effects/screen_flashes.h"

namespace dracula {
namespace {

using Stage = BasePowerupCharacter;

constexpr int LAST_CELL = BoardGeometry::TABLE_SIZE - 1;
constexpr double SWEEP_STEP = 0.15;

Quad* addNight(Sprite& layer, Color color) {
    auto* night = layer.add<Quad>(Constants::GameWidth(), Constants::GameHeight(), color);
    night->alpha = 0;
    return night;
}

// The square goes a second into the skeleton's animation (Dracula 4's m_poof), and the show ends when both are over:
// the skeleton destroys itself at its end (destroyPoof).
Script smashGem(Stage& stage, std::string_view document, std::string_view armature) {
    const Handle<OsselComponent> smash =
        stage.overBoard(stage.skeleton(document, armature, "play", OsselComponent::DESTROY, stage.target()));
    co_await stage.wait(1);
    stage.blastSquare();
    co_await gone(smash);
}

Script howlAndLeap(Stage& stage, MovieClip* wolf, double delay) {
    co_await stage.move(wolf, 0.25).fadeTo(1).delay(delay);
    co_await stage.frames(wolf);
    co_await stage.move(wolf, 1).yTo(wolf->y + 200).scaleTo(1.2).fadeTo(0).ease(Ease::OUT);
}

// Three wolves howl, leap from the book, and run across the gem from the left, the right and above. The runners are
// pushed over the board one by one (in place of m_wolfContainer), and end with the character (destroyContainer).
Script IGPDracula1(Stage& stage) {
    constexpr double RUN_TIME = 2;
    constexpr double BOARD_STEP = 0.5;
    const auto addWolf = [&stage](Point at) {
        MovieClip* wolf = stage.figure("b03_ch01_wolf_powerup_0", at);
        wolf->setScale(1);
        wolf->alpha = 0;
        return wolf;
    };
    MovieClip* left = addWolf({-125, -15});
    MovieClip* right = addWolf({125, -15});
    MovieClip* middle = addWolf({0, 25});
    co_await stage.wait(Stage::ENTRY_DELAY);
    howlAndLeap(stage, middle, 0).run(stage);
    howlAndLeap(stage, left, 0.5).run(stage);
    co_await howlAndLeap(stage, right, 1);
    co_await stage.leaveBook();

    stage.fadeMask();
    const auto run = [&stage](const std::string& direction, Point from, Point to) -> Tween& {
        MovieClip* wolf = stage.overBoard(stage.loopingProp("b03_ch04_wolf_powerup_result_" + direction + "_0", from));
        wolf->setScale(0.6);
        return stage.move(wolf, RUN_TIME).moveTo(to);
    };
    const Point gem = stage.target();
    run("0", {Constants::GameWidth(), gem.y}, {0, gem.y});
    run("4", {0, gem.y}, {Constants::GameWidth(), gem.y});
    run("6", {gem.x, 0}, {gem.x, Constants::GameHeight()});
    co_await stage.wait(BOARD_STEP);

    // The wolf from the right finds its row already going, so one sweep serves both: asked for again from the other
    // end, the row would fire its specials a second time, and count them twice.
    using namespace events::GemManager;
    stage.strike(Stage::Strike::TARGET_FIRST);
    appBroadcast(SPECIAL_POWERUP_DESTROY_LINE, stage.column(), stage.line(), PowerupBlast{.step = SWEEP_STEP});
    appBroadcast(SPECIAL_POWERUP_DESTROY_COLUMN, stage.column(), stage.line(),
                 PowerupBlast{.step = SWEEP_STEP, .origin = LAST_CELL});
    // The runners have crossed by then, and a pause that holds them does not hold the end.
    co_await stage.wait(RUN_TIME - BOARD_STEP);
}

// The coffins (m_coffins) open, and ten bats (m_bats) flutter out: set up and set off (setupBats, triggerBats) as each
// is made.
Script IGPDracula2Coffins(Stage& stage) {
    struct Bat {
        int kind;
        Point at;
        double scale;
        double degrees;
    };
    constexpr Bat BATS[] = {{1, {-170, -150}, 0.62, -26}, {2, {-95, -215}, 0.8, -14}, {3, {0, -180}, 0.83, 0},
                            {2, {100, -225}, 0.72, 16},   {2, {175, -150}, 0.6, 38},  {1, {-35, -285}, 0.55, -8},
                            {3, {-180, -260}, 0.47, -20}, {1, {60, -305}, 0.5, 12},   {1, {190, -265}, 0.52, 24},
                            {3, {75, -115}, 0.58, 10}};
    constexpr double BLINK = 0.1;

    auto* coffins = stage.book().add<Sprite>();
    coffins->y = -20;
    coffins->addChild(scenery::image(stage, "b03_ch00_coffin_powerup"))->y = -50;
    MovieClip* covers = coffins->addChild(stage.prop("b03_ch00_coffin_covers_powerup_0", {0, -50}));
    co_await stage.grow(coffins);
    co_await stage.frames(covers);

    Handle<Tween> last;
    for (const Bat& spot : BATS) {
        MovieClip* bat =
            coffins->addChild(stage.loopingProp("b03_ch00_bat" + std::to_string(spot.kind) + "_powerup_0", spot.at));
        bat->setScale(spot.scale);
        bat->rotation = spot.degrees * PI / 180;
        bat->alpha = 0;
        stage.move(bat, BLINK).fadeTo(1);
        stage.move(bat, bat->totalTime()).scaleTo(1.2 * spot.scale);
        last = stage.move(bat, BLINK).fadeTo(0).delay(bat->totalTime() - BLINK);
    }
    co_await last;
    coffins->destroy();
}

// Three of the bats swoop down the gem's column and its neighbours.
Script IGPDracula2(Stage& stage) {
    co_await IGPDracula2Coffins(stage);
    co_await stage.leaveBook();

    // The three bats that fall down the board (m_batContainer).
    auto* swarm = stage.make<Sprite>();
    for (const Point at : {Point{-40, -20}, Point{40, -45}, Point{0, 0}})
        swarm->addChild(stage.loopingProp("b03_ch00_bat_powerup_result_0", at));
    const Handle<Tween> fall = stage.fallDownColumn(swarm);
    co_await stage.wait(1.2);
    stage.blastColumns(SWEEP_STEP);
    co_await fall;
}

// The sky (m_sky) darkens, and four clouds (m_clouds) close in from both sides so as to arrive together.
Sprite* IGPDracula3Clouds(Stage& stage, double seconds) {
    constexpr double HEIGHTS[] = {-270, -200, -130, -60};
    constexpr double WAY = 500;

    auto* sky = stage.back().add<Sprite>();
    stage.move(addNight(*sky, 0x0b1030), seconds).fadeTo(0.5);
    for (int i = 0; i < std::ssize(HEIGHTS); ++i) {
        const double side = i % 2 ? 1 : -1;
        Image* cloud = sky->addChild(scenery::image(stage, "b03_ch03_wolf_cloud_powerup"));
        cloud->setPosition(Constants::center() + Point{side * WAY, HEIGHTS[i]});
        cloud->scaleX = -side;
        cloud->alpha = 0;
        stage.move(cloud, seconds - 0.1 * i).xTo(Constants::center().x).fadeTo(1).delay(0.1 * i);
    }
    return sky;
}

// The centres of the square's sixteen cells, those beyond the board included.
std::vector<Point> getPossibleLightningStrikePoints(int column, int line) {
    std::vector<Point> points;
    for (int i = column - 2; i <= column + 1; ++i)
        for (int j = line - 2; j <= line + 1; ++j)
            points.push_back(BoardGeometry::cellCenter(i, j));
    return points;
}

// The wolf howls up a storm, which strikes five times round the gem; each strike is pushed over the board by itself
// (in place of m_boltContainer).
Script IGPDracula3(Stage& stage) {
    constexpr double HOWL_TIME = 3;
    constexpr int STRIKES = 5;
    constexpr double GAP = 0.25;

    MovieClip* wolf = stage.figure("b03_ch03_wolf_powerup_0", {0, 20});
    co_await stage.grow(wolf);
    Sprite* clouds = IGPDracula3Clouds(stage, HOWL_TIME);
    co_await stage.frames(wolf, {}, HOWL_TIME);
    stage.move(clouds, Stage::HIDE_CHARACTER_TIME).fadeTo(0);
    co_await stage.leaveBook();

    stage.fadeMask();
    scenery::pushOver(stage.make<FxLightningScreenFlash>(Lightning{.repeats = STRIKES, .interval = GAP}));
    std::vector<Point> points = getPossibleLightningStrikePoints(stage.column(), stage.line());
    randomShuffle(points);
    for (int k = 0; k < STRIKES; ++k) {
        auto* bolt = stage.overBoard(stage.make<FxDraculaChapter3Lightning>(points[k]));
        defaultJuggler().delayCall(bolt, k * GAP, [bolt] { bolt->play(); });
    }
    co_await stage.wait(0.75);
    stage.blastSquare({}, Stage::Strike::TARGET_FIRST);
    co_await stage.wait(1.45);
}

// A fog (m_begin) gathers, opens its eyes (m_eyes: showEyes, then glowEyes) and rears up into the monster
// (transformToMonster). The prop is the fog monster (m_fogMonster); each step follows the last one's end
// (blinkComplete, eyesComplete, eyesFadeOutComplete) in the script.
Script IGPDracula4FogMonster(Stage& stage) {
    const std::string stem = "b03_ch04_dracula_fog_powerup_";
    auto* prop = stage.book().add<Sprite>();
    const Point middle{0, -110};
    MovieClip* fog = prop->addChild(stage.prop(stem + "begin", middle));
    co_await stage.grow(prop);
    co_await stage.frames(fog);

    Image* eyes = prop->addChild(scenery::image(stage, stem + "eyes"));
    eyes->setPosition(middle);
    eyes->alpha = 0;
    co_await stage.move(eyes, 0.4).fadeTo(1);
    co_await stage.wait(0.4);

    fog->visible = eyes->visible = false;
    MovieClip* monster = prop->addChild(stage.prop(stem + "end", middle));
    co_await stage.frames(monster, monster->lastFrame() - 1);
    co_await stage.wait(0.1);
    monster->setCurrentFrame(monster->lastFrame());
    co_await stage.wait(0.3);
}

Script IGPDracula4(Stage& stage) {
    co_await IGPDracula4FogMonster(stage);
    co_await stage.leaveBook();
    stage.fadeMask();
    co_await smashGem(stage, "b03_ch04_dracula_gemPoof_powerup_skeleton", "b03_ch04_dracula_gemPoof_powerup");
}

// The lights go out (m_blackOut). Two eyes (m_eye) look round, something smashes, and when the lights come back the
// square goes.
Script IGPDracula5Eyes(Stage& stage, Sprite& dark) {
    co_await stage.move(addNight(dark, BLACK), 1).fadeTo(1);
    co_await stage.wait(0.3);
    OsselComponent* eyes =
        dark.addChild(stage.skeleton("b03_ch05_dracula_eye_powerup_skeleton", "b03_ch04_dracula_eye_powerup", "play",
                                     OsselComponent::NONE, Constants::center()));
    co_await eyes->completed;
    co_await stage.move(eyes, 0.5).fadeTo(0);
    eyes->destroy();
    co_await gone(dark.addChild(stage.skeleton("b03_ch05_dracula_gem_smash_powerup_skeleton",
                                               "b03_ch05_dracula_gem_smash_powerup", "animation",
                                               OsselComponent::DESTROY, Constants::center())));
    co_await stage.move(&dark, 0.5).fadeTo(0);
}

Script IGPDracula5(Stage& stage) {
    constexpr double BOOK_FADE_TIME = 0.1;

    co_await stage.wait(2);
    Sprite& dark = stage.front();
    const Handle<Object> blackout = IGPDracula5Eyes(stage, dark).run(stage);
    // By now the blackout hides the book, which goes at once.
    co_await stage.wait(1);
    stage.fadeMask();
    appBroadcast(events::PowerupTarget::HIDE);
    stage.move(&stage.book(), BOOK_FADE_TIME).fadeTo(0);
    stage.liftDarkness();
    co_await gone(blackout);
    appBroadcast(events::GemManager::SPECIAL_POWERUP_DESTROY_DEFAULT, stage.column(), stage.line());
}

// Jonathan leaps from the book and drives a stake into the gem.
Script IGPDracula6(Stage& stage) {
    constexpr double FADE_DELAY = 0.5;

    constexpr double SCENE_DELAY = 1.5;

    MovieClip* jonathan = stage.figure("b03_ch00_jonathanharker_powerup_0", {0, 20});
    co_await stage.wait(Stage::ENTRY_DELAY);
    scenery::popIn(*jonathan, 1);
    // Timed from the start of his growth, not its end.
    co_await stage.wait(SCENE_DELAY);
    stage.move(jonathan, jonathan->totalTime() - FADE_DELAY).fadeTo(0).delay(FADE_DELAY);
    co_await stage.frames(jonathan);
    co_await stage.leaveBook();
    co_await smashGem(stage, "b03_ch06_gem_smash_powerup_skeleton", "b03_ch06_jonathan_gemsmash_powerup_");
}

constexpr PowerupShow SHOWS[] = {
    {"ChapterDracula1", IGPDracula1}, {"ChapterDracula2", IGPDracula2}, {"ChapterDracula3", IGPDracula3},
    {"ChapterDracula4", IGPDracula4}, {"ChapterDracula5", IGPDracula5}, {"ChapterDracula6", IGPDracula6},
};

} // namespace

void registerPowerupShows() {
    ::registerPowerupShows(SHOWS);
}

} // namespace dracula
