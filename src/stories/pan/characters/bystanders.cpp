/*
 * Builds the figures and scenery beside the board, each from its own awake(), and keeps them
 * moving with looping clips or with tweens on Level::juggler(). The beds also follow the bonus
 * game: one event hides the sleeper and stills the blanket, the other brings both back. The
 * waterfall is a script without an end.
 */
#include "stories/pan/characters/bystanders.h"

#include "engine/random.h"
#include "events/bonus.h"
#include "services/constants.h"
#include "stories/pan/characters/pivots.h"
#include "stories/pan/staging.h"
#include "ui/effects/fx_burst.h"

namespace pan {
namespace {

using scenery::addPicture;

constexpr std::nullopt_t CENTRED = std::nullopt;

} // namespace

void ChapterPan1Bed::awake() {
    struct Bed {
        Point position;
        const char* sleeper;
        Point sleeperAt, blanketAt, puffAt;
    };
    // Static because the listeners below keep a reference to their bed long after awake() has
    // returned. All points but the first are relative to the bed.
    static constexpr Bed LAYOUT[BEDS] = {{{824, 139}, "b04ch01_Wendy_sleep_001", {89, 22}, {79, 70.5}, {126, 60}},
                                         {{822, 293}, "b04ch01_John_sleep_001", {99, 46}, {79, 79}, {137, 70}},
                                         {{827, 472}, "b04ch01_Michael_sleep_001", {107, 41}, {79, 74}, {137, 68}}};
    static constexpr double PUFF_SCALE = 0.25;

    SpriteComponent::awake();
    // Needs an id from 1 to BEDS: 3 picks LAYOUT[2], Michael's bed.
    const Bed& bed = LAYOUT[m_id - 1];
    setPosition(bed.position);
    Image* sleeper = addPicture(*this, bed.sleeper, bed.sleeperAt);
    m_blanket = addPicture(*this, "b04_ch01_blanket0" + std::to_string(m_id), bed.blanketAt, CENTRED);
    // A random start keeps the three blankets from rising in step.
    delayCall(&ChapterPan1Bed::breathe, randomReal(0, 3));

    addAppListener(events::Bonus::POOF_OUT_CHARACTER, [this, sleeper, &bed] {
        sleeper->visible = false;
        // The breathing tween never ends by itself and would fight the one that flattens the
        // blanket.
        Level::juggler().removeTweens(m_blanket);
        tween(Level::juggler(), m_blanket, 1).scaleTo(1);
        add<FxCharacterPoof>(bed.puffAt, PUFF_SCALE);
    });
    addAppListener(events::Bonus::POOF_IN_CHARACTER, [this, sleeper, &bed] {
        add<FxCharacterPoof>(bed.puffAt, PUFF_SCALE);
        sleeper->visible = true;
        breathe();
    });
}

void ChapterPan1Bed::breathe() {
    // Clears whatever still moves the blanket, be it an older breath or the flattening from a
    // sleeper who left less than a second ago.
    Level::juggler().removeTweens(m_blanket);
    // Two seconds up to 1.02 and two back, so a breath takes four.
    tween(Level::juggler(), m_blanket, 2).scaleTo(1.02).ease(Ease::IN_OUT).repeat(Tween::ENDLESS).reverse();
}

void TigerLily::awake() {
    constexpr std::string_view IDLE = "animation_idle";

    ChapterCharacter::awake();
    addAnimation(IDLE, scenery::clip(*this, "b04_ch04_TigerLily_anim_idle_", pivots::STANDING[0], 12));
    appearAt(*POSITION, IDLE, scenery::STANDING_SCALE);
}

void FxWaterFall::awake() {
    SpriteComponent::awake();
    setPosition(844, 0);
    flow().run(*this);
}

Script FxWaterFall::flow() {
    constexpr Point FIRST_FROM{56, -51}, FIRST_TO{13, 102};
    constexpr Point SECOND_FROM{55, -76}, SECOND_TO{11, 88};
    constexpr double FALL_TIME = 0.8;

    // The order of adding is the order of drawing: the base lies beneath both falls and the splash
    // covers their lower ends.
    addPicture(*this, "b04_ch04_waterfal_base", {});
    Image* first = addPicture(*this, "b04_ch04_waterfal_fall01", FIRST_FROM);
    Image* second = addPicture(*this, "b04_ch04_waterfal_fall02", SECOND_FROM);
    addPicture(*this, "b04_ch04_waterfal_splash", {45.5, 133.5}, CENTRED);
    for (;;) {
        first->setPosition(FIRST_FROM);
        second->setPosition(SECOND_FROM);
        tween(Level::juggler(), first, FALL_TIME).moveTo(FIRST_TO);
        // The second fall starts 0.4 seconds late and ends last, so it alone is awaited. A round
        // takes 1.2 seconds; the first fall lands at 0.8 and rests at the bottom until both jump
        // back up.
        co_await tween(Level::juggler(), second, FALL_TIME).moveTo(SECOND_TO).delay(FALL_TIME / 2);
    }
}

void WendyMast::awake() {
    struct Layout {
        Point position, pivot;
        const char* run;
        const char* mast;
    };
    constexpr PerDevice<Layout> LAYOUT{
        .phone = {{320, 145}, {92, 145}, "b04ch05_Wendy_phone_0", "b04ch05_Wendy_phone_mast"},
        .tablet = {{939, 459}, {27, 138}, "b04_ch05_wendy_struggle_0", "b04_ch05_wendy_struggle_mast"}};

    SpriteComponent::awake();
    const Layout& layout = *LAYOUT;
    setPosition(layout.position);
    setPivot(layout.pivot.x, layout.pivot.y);
    // The mast stands still behind her, where her frames would otherwise redraw all of it as she struggles.
    addPicture(*this, layout.mast, {});
    // Added after the mast, so that she is drawn in front of it. The tablet's topmast follows and
    // lies over both.
    addChild(scenery::loop(scenery::clip(*this, layout.run, Point{})));
    if (!Constants::isPhone())
        addPicture(*this, "b04_ch05_wendy_struggle_topmast", {61, -107});
}

} // namespace pan
