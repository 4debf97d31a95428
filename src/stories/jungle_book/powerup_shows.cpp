#include "stories/jungle_book/parts.h"

#include "events/chapter_state.h"
#include "powerups/powerup_character.h"
#include "services/board_geometry.h"
#include "services/constants.h"

namespace jungle_book {
namespace {

using Stage = BasePowerupCharacter;

constexpr double CROSSING_TIME = 3;
constexpr double FAST_FPS = 2 * scenery::FPS;

// On phones whoever crosses reaches the board sooner, and takes longer over it.
Script blastRowsBehind(Stage& stage, Handle<Tween> crossing) {
    constexpr PerDevice<double> WAIT{.phone = 0.5, .tablet = 1};
    constexpr PerDevice<double> STEP{.phone = 0.25, .tablet = 0.15};
    return stage.blastRowsBehind(crossing, *WAIT, *STEP);
}

Script chaseAlongRow(Stage& stage, const char* quarry, const char* hunter) {
    stage.crossRow(stage.loopingProp(quarry));
    co_await blastRowsBehind(stage, stage.crossRow(stage.loopingProp(hunter), CROSSING_TIME, 0.5));
}

// A wolf cub chases its tail, then bolts along the row.
Script IGPJungleBook1(Stage& stage) {
    MovieClip* cub = stage.figure("b05ch01_Powerup_0", {}, FAST_FPS);
    co_await stage.grow(cub);
    scenery::loop(cub);
    co_await stage.frames(cub).repeat(2);
    cub->destroy();
    co_await stage.leaveBook();
    co_await blastRowsBehind(stage, stage.crossRow(stage.loopingProp("b05ch01_Powerup_result_0")));
}

// Baloo roars, then climbs the column.
Script IGPJungleBook2(Stage& stage) {
    MovieClip* baloo = stage.figure("b05ch02_Baloo_powerup_0");
    co_await stage.grow(baloo);
    stage.frames(baloo).repeat(Tween::ENDLESS);
    co_await stage.wait(1);
    // The end of his roar (finishCharacterAnimation).
    co_await stage.move(baloo, 0.5).fadeTo(0).scaleTo(1.2);
    co_await stage.leaveBook();

    stage.fadeMask();
    MovieClip* climber =
        stage.loopingProp("b05ch02_Baloo_powerup_result_0", {stage.target().x, Constants::GameHeight()});
    climber->pivotY = 0;
    const Handle<Tween> climb = stage.move(stage.overBoard(climber), CROSSING_TIME).yTo(-climber->height());
    co_await stage.wait(1);
    stage.blastColumns(0.15, true, Stage::Order::CHOSEN_FIRST);
    co_await climb;
}

// Rikki faces Nagaina, then chases her along the row.
Script IGPJungleBook3(Stage& stage) {
    MovieClip* rikki = stage.figure("b05ch03_Rikki_powerup_0", {-95, 10});
    MovieClip* nagaina = stage.figure("b05ch03_Nagaina_powerup_0", {95, 10});
    co_await stage.wait(Stage::ENTRY_DELAY);
    scenery::popIn(*rikki, 1);
    // She rears up before she spreads her hood: her axes spring the other way round from his.
    constexpr double SPRING_ACROSS = 1.2;
    constexpr double SPRING_UP = 1;
    stage.move(nagaina, SPRING_ACROSS).animate(nagaina->scaleX, 1).ease(Ease::OUT_ELASTIC);
    stage.move(nagaina, SPRING_UP).animate(nagaina->scaleY, 1).ease(Ease::OUT_ELASTIC);
    co_await stage.wait(SPRING_ACROSS);
    scenery::loop(rikki);
    scenery::loop(nagaina);
    co_await stage.wait(3);
    co_await stage.leaveBook();
    co_await chaseAlongRow(stage, "b05ch03_Nagaina_powerup_result_0", "b05ch03_Rikki_powerup_result_0");
}

// The buck starts and bounds off, with the pack behind him.
Script IGPJungleBook4(Stage& stage) {
    constexpr double STARTLED_FRAMES = 8;

    MovieClip* buck = stage.figure("b05ch04_Deer_powerup_0");
    co_await stage.grow(buck, 1.5);
    stage.move(buck, 0.5).xTo(buck->x + 200).delay(STARTLED_FRAMES / scenery::FPS);
    co_await stage.frames(buck);
    buck->destroy();
    co_await stage.leaveBook();
    co_await chaseAlongRow(stage, "b05ch04_Deer_powerup_result_0", "b05ch04_Wolves_powerup_result_0");
}

// Shere Khan cowers before the fire, and flees along the row.
Script IGPJungleBook5(Stage& stage) {
    MovieClip* tiger = stage.figure("b05ch05_Sherekhan_powerup_0");
    co_await stage.grow(tiger, 1.5);
    stage.frames(tiger);
    co_await stage.wait(1.5);
    tiger->destroy();
    co_await stage.leaveBook();

    MovieClip* runner = stage.loopingProp("b05ch05_Sherekhan_powerup_result_0");
    runner->scaleX = -1;
    co_await blastRowsBehind(stage, stage.crossRow(runner));
}

// Three buffaloes run behind the gems, one along each of the rows. Returns the run that ends first.
Handle<Tween> IGPJungleBook6Cattle(Stage& stage) {
    constexpr double DELAYS[] = {0.1, 0.15, 0};
    constexpr double ABOVE_ROW = 10;

    Handle<Tween> run;
    for (int i = 0; i < std::ssize(DELAYS); ++i) {
        const double y = stage.target().y + (i - 1) * BoardGeometry::TABLE_SHIFT() - ABOVE_ROW;
        MovieClip* animal = stage.keep(stage.loopingProp("b05ch06_cattle_powerup_result_4_0", {0, y}));
        animal->setScale(1.3);
        appBroadcast(events::ChapterState::PUSH_ELEMENT_CONTAINER, animal);
        run = stage.move(animal, CROSSING_TIME).xTo(Constants::GameWidth()).delay(DELAYS[i]);
    }
    return run;
}

// Rama thunders across the book, and the herd follows over the board.
Script IGPJungleBook6(Stage& stage) {
    constexpr double RUN_LENGTH = 321;
    constexpr double RUN_TIME = 2.5;
    constexpr double FADE_TIME = 0.3;

    MovieClip* rama = stage.figure("b05ch06_rama_powerup_0", {-RUN_LENGTH / 2, 0}, FAST_FPS);
    rama->setScale(1);
    rama->alpha = 0;
    co_await stage.wait(1.5);

    OsselComponent* dust = stage.front().addChild(stage.skeleton("rama_run_dust_skeleton", "Rama_run_dust", "play",
                                                                 OsselComponent::NONE, stage.book().position()));
    stage.move(scenery::loop(rama), FADE_TIME).fadeTo(1);
    stage.move(rama, FADE_TIME).fadeTo(0).delay(RUN_TIME - FADE_TIME);
    co_await stage.move(rama, RUN_TIME).xTo(rama->x + RUN_LENGTH);
    rama->destroy();
    dust->destroy();
    co_await stage.leaveBook();

    stage.fadeMask();
    co_await blastRowsBehind(stage, IGPJungleBook6Cattle(stage));
}

constexpr PowerupShow SHOWS[] = {
    {"ChapterJungleBook1", IGPJungleBook1}, {"ChapterJungleBook2", IGPJungleBook2},
    {"ChapterJungleBook3", IGPJungleBook3}, {"ChapterJungleBook4", IGPJungleBook4},
    {"ChapterJungleBook5", IGPJungleBook5}, {"ChapterJungleBook6", IGPJungleBook6},
};

} // namespace

void registerPowerupShows() {
    ::registerPowerupShows(SHOWS);
}

} // namespace jungle_book
