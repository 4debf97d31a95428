/*
 * Puts effects on a test stage, lets time pass with wait() and checks what can be observed from
 * outside: pixels, child lists, positions, callbacks and whether the effect still exists. Effects
 * that end by themselves are watched through a Handle, which turns empty when its object is
 * destroyed, where a plain pointer would dangle. Expected moments are checked SLACK before and
 * SLACK after, not on the instant. Where several effects share one rule, a table of cases drives a
 * loop that clears the stage before the next case.
 */
#include "support/effects_test.h"

#include "board/effects/fx_combo.h"
#include "board/effects/fx_gem_shot.h"
#include "board/effects/fx_objective.h"
#include "board/effects/fx_shuffle_text.h"
#include "board/effects/gem_effects.h"
#include "engine/display/movie_clip.h"
#include "engine/particles/particle_emitter.h"
#include "events/garden.h"
#include "playtest/sight.h"
#include "services/board_geometry.h"
#include "ui/effects/fx_arrow_tutorial.h"
#include "ui/effects/fx_better_luck.h"
#include "ui/effects/fx_book_complete.h"
#include "ui/effects/fx_burst.h"
#include "ui/effects/fx_frame_reel.h"
#include "ui/effects/fx_lightning.h"
#include "ui/effects/fx_moves_out.h"
#include "ui/effects/fx_score_text.h"
#include "ui/effects/menu_sparkles.h"
#include "ui/effects/screen_flashes.h"
#include "ui/text/styles.h"

#include <map>

namespace {

constexpr Point SPOT{300, 400};
constexpr int SHOT_SLOT = 7;
// Each step of an effect may end up to a frame late.
constexpr double SLACK = 0.15;

TEST_F(EffectsTest, OneShotsShowSomethingEndOnTimeAndOnlySomeFreezeInAPause) {
    struct Case {
        const char* name;
        std::function<DisplayObject*()> add;
        // Time from being added to being destroyed. The entries written 10 / 15.0 need the decimal
        // point, since 10 / 15 is an integer division and gives 0.
        double seconds;
        // True if the effect stands still while Level::juggler() is paused, false if it plays on
        // and ends during the pause.
        bool freezes;
    };
    const Case cases[] = {
        {"score", [&] { return stage.add<FxScoreText>(150, SPOT); }, 0.8, true},
        {"big score", [&] { return stage.add<FxScoreText>(-1, SPOT, true); }, 1.1, true},
        {"moves out", [&] { return stage.add<FxMovesOut>("timesUp"); }, 1.2, true},
        {"combo", [&] { return stage.add<FxCombo>(7); }, 0.8, true},
        {"shuffle", [&] { return stage.add<FxShuffleText>(); }, 2, true},
        {"pick-up", [&] { return stage.add<FxPickupBorder>(SPOT); }, 10 / 15.0, true},
        {"shot", [&] { return stage.add<FxGemShot>(SPOT, SHOT_SLOT, nullptr); }, 0.5, true},
        {"flying gem", [&] { return stage.add<FxFlyingGem>(Level::assets().getTexture("gem_red"), SPOT); }, 1, true},
        {"lightning",
         [&] {
             return stage.add<FxLightningScreenFlash>(Lightning{0.5, 2, 0.25});
         },
         1, true},
        {"pulses", [&] { return stage.add<FxPulseMask>(2); }, 2, false},
        {"poof", [&] { return stage.add<FxCharacterPoof>(SPOT); }, 2.1, false},
        {"burst", [&] { return stage.add<FxBurst>(SPOT, "fx_streakVertical", "fx_streak", 0.2); }, 0.5, false},
        {"reel", [&] { return stage.add<FxFrameReel>(SPOT, "fx_explosion_", Level::assets()); }, 10 / 15.0, false},
    };
    // The shot learns where to fly from the answer to this broadcast, so the listener must be in
    // place before the loop adds the effect. Other slots get the origin.
    Broadcaster::addAppListener(events::GardenManager::GET_XY_SPOT, &owner, [](int slot) {
        return slot == SHOT_SLOT ? SPOT + Point{302.4, 100} : Point();
    });
    // Taken before anything is added, as the picture that a working effect must differ from.
    const std::vector<uint8_t> emptyStage = runtime().screenshot().pixels;
    for (const Case& effect : cases) {
        SCOPED_TRACE(effect.name);
        Handle<DisplayObject> shown = effect.add();
        // The three waits add up to seconds + SLACK. For an effect of 0.5 s the checks fall at
        // 0.2, 0.35 and 0.65 s: something is drawn, it is still there, it has gone.
        wait(0.2);
        EXPECT_TRUE(runtime().screenshot().pixels != emptyStage);
        wait(effect.seconds - 0.2 - SLACK);
        EXPECT_TRUE(shown);
        wait(2 * SLACK);
        EXPECT_FALSE(shown);

        // Paused before the effect is added, so its whole life falls into the pause. After more
        // than its normal duration only an effect that froze can still be there.
        Level::juggler().pause();
        shown = effect.add();
        wait(effect.seconds + SLACK);
        EXPECT_EQ(shown != nullptr, effect.freezes);
        Level::juggler().start();
        // The frozen effects are still on the stage here. Left behind, they would make the next
        // case differ from the empty stage whatever its own effect drew.
        shown.destroy();
    }
}

// A shot hits the element it was fired at, where its slot lies when it sets off, unless the element has gone by then.
TEST_F(EffectsTest, AGemShotHitsItsElementOnArrivalUnlessTheElementHasGone) {
    // A garden element reduced to a hit counter and a body on the stage.
    struct Target : IGardenComponent {
        explicit Target(DisplayObject& body) : m_body(body) {}
        bool doAction() override { return ++hits > 0; }
        bool active() const override { return true; }
        void checkScore() override {}
        DisplayObject& body() override { return m_body; }

        DisplayObject& m_body;
        int hits = 0;
    };
    // Answers the same spot for any slot, so both shots fly the same path and arrive together.
    // What separates them is the state of their targets.
    Broadcaster::addAppListener(events::GardenManager::GET_XY_SPOT, &owner, [](int) { return SPOT + Point{0, 120}; });
    auto* kept = stage.add<Quad>(10, 10);
    auto* gone = stage.add<Quad>(10, 10);
    Target stays(*kept), goes(*gone);
    stage.add<FxGemShot>(SPOT, SHOT_SLOT, &stays);
    stage.add<FxGemShot>(SPOT, SHOT_SLOT, &goes);
    // Destroyed with the shots already under way. Only the body goes: both Target objects outlive
    // the flight, so a wrong hit would show up in the counter.
    gone->destroy();

    // A cell and a half below, at 1.8 board widths a second.
    wait(120.0 / (BoardGeometry::width() * 1.8) + SLACK);
    EXPECT_EQ(stays.hits, 1);
    EXPECT_EQ(goes.hits, 0);
}

TEST_F(EffectsTest, AReelThatStaysReportsOnlyTheRunsThatItFinishes) {
    // With autoStart off the first two seconds must pass without a run, and with autoDestroy off
    // the reel outlives the run that it finishes.
    auto* reel = stage.add<FxFrameReel>(SPOT, "fx_explosion_", Level::assets(),
                                        FrameReelOptions{.fps = 10, .autoDestroy = false, .autoStart = false});
    int runs = 0;
    reel->completed.connect(&owner, [&] { ++runs; });
    wait(2);
    reel->start();
    wait(0.7);
    // Starting again drops the run in progress. At the next check 1.4 s have passed since the
    // first start but only 0.7 s since this one, too short for a run, so nothing has been reported
    // yet.
    reel->start();
    wait(0.7);
    EXPECT_EQ(runs, 0);
    wait(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(reel->destroyed());
}

TEST_F(EffectsTest, TheBoltWaitsForItsSparksAndAPlayAgainStartsBothAfresh) {
    // The bolt has 7 frames and the sparks 9, at 15 a second.
    auto* lightning = stage.add<FxDraculaChapter3Lightning>(SPOT);
    // The bolt is the first child. The reference stays valid throughout because the effect hides
    // itself at the end instead of being destroyed.
    const DisplayObject& bolt = *lightning->children().at(0);
    EXPECT_FALSE(lightning->visible);
    lightning->play();
    // The bolt ends after 7 / 15 = 0.47 s and the sparks after 9 / 15 = 0.6 s, so 0.55 s lies
    // between the two and 0.75 s lies after both.
    wait(0.55);
    EXPECT_TRUE(lightning->visible);
    EXPECT_TRUE(bolt.visible) << "the bolt holds its last frame";
    wait(0.2);
    EXPECT_FALSE(lightning->visible);

    lightning->play();
    wait(0.4);
    // Played again at 0.4 s, before the first run is over. The next check comes 0.95 s after the
    // first play, when that run would have hidden the effect, but only 0.55 s into the second.
    lightning->play();
    wait(0.55);
    EXPECT_TRUE(lightning->visible);
    wait(0.2);
    EXPECT_FALSE(lightning->visible);
    EXPECT_FALSE(lightning->destroyed());
}

TEST_F(EffectsTest, LettersComeToRestUprightAndInOrder) {
    auto* luck = stage.add<FxBetterLuck>();
    luck->play();
    wait(0.5);
    // Interrupts the letters halfway. The second run must still bring them to the same rest, with
    // no rotation or shift left over from the first.
    luck->play();
    auto* shuffle = stage.add<FxShuffleText>();
    wait(1.2);
    EXPECT_EQ(luck->position(), Constants::center());
    // The list type is spelled out because the two pointers have different classes, from which a
    // bare braced list cannot deduce a common one.
    for (const TextFieldEffect* line : std::initializer_list<TextFieldEffect*>{luck, shuffle}) {
        double previousX = -1;
        for (const BaseTextField* letter : line->characters()) {
            EXPECT_NEAR(letter->rotation, 0, 1e-9);
            // Compares with the letter before and stores the current x for the next round in one
            // step. Starting from -1 lets the first letter stand at 0.
            EXPECT_GT(letter->x, std::exchange(previousX, letter->x));
        }
    }
}

// The block as a whole is centred; its lines start at its left edge, as the letters are laid out.
TEST_F(EffectsTest, AConsolationTooLongForAPhoneWrapsIntoLinesThatStartAlike) {
    // Has to come before the effect is made, as the lines are already broken when the letters are
    // read below.
    Constants::setDevice(Constants::PHONE);
    const auto* luck = stage.add<FxBetterLuck>();
    // Letters grouped by their exact y, from the top line to the bottom one. A letter slightly off
    // its line would open a group of its own and break the count of two.
    std::map<double, Rect> lines;
    for (const BaseTextField* letter : luck->characters()) {
        // Spaces are left out so that only visible letters decide where a line begins.
        if (letter->text() == " ")
            continue;
        const auto [line, isNew] = lines.try_emplace(letter->y, letter->bounds());
        line->second = line->second.united(letter->bounds());
    }
    // Must stop the test on failure: with a single line, begin and rbegin are the same entry and
    // the comparison below would pass for nothing.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.begin()->second.x, lines.rbegin()->second.x);
}

TEST_F(EffectsTest, TheTutorialHandSlidesOneCellAndStartsOver) {
    // The hand is the topmost child. UP means a falling y, hence -48 at the end of its slide and
    // the origin when it starts over.
    const DisplayObject* hand = stage.add<FxArrowTutorial>(SPOT, "UP")->children().back();
    wait(2);
    EXPECT_EQ(hand->position(), Point(0, -48));
    wait(0.7);
    EXPECT_EQ(hand->position(), Point());
}

// An outline reads its inset and its delay as it comes onto the stage: set later, they change nothing. Both trails
// meet at the far corner as they start to fade.
TEST_F(EffectsTest, AnOutlineTakesItsInsetAndDelayAsItComesOntoTheStage) {
    struct Case {
        const char* name;
        bool setFirst;
        double delay;
        // Where both trails meet. The picture's far corner is (300, 400): a buffer of -10 pulls it
        // in to (290, 390), and the default pushes it out by 30 to (330, 430).
        Point corner;
    };
    const Rect picture(100, 100, 200, 300);
    for (const Case& each : {Case{"set first", true, 0.75, {290, 390}}, Case{"set late", false, 0, {330, 430}}}) {
        SCOPED_TRACE(each.name);
        // Made without being added, which leaves room to set the values before addChild() reads
        // them.
        auto* outline = stage.make<FxRectOutline>(picture);
        const auto set = [&] {
            outline->setBorderBuffer(-10);
            outline->setDelay(0.75);
        };
        if (each.setFirst)
            set();
        stage.addChild(outline);
        if (!each.setFirst)
            set();
        const Handle<FxRectOutline> shown = outline;
        outline->animate();

        wait(each.delay + 1.4 + SLACK);
        ASSERT_EQ(outline->numChildren(), 2);
        for (DisplayObject* child : outline->children()) {
            const auto* trail = dynamic_cast<ParticleEmitter*>(child);
            ASSERT_TRUE(trail);
            EXPECT_EQ(Point(trail->emitterX, trail->emitterY), each.corner);
        }
        // Counted from the end of the delay, the checks fall at 1.55, 1.75 and 2.05 s, around an
        // expected end at 1.9 s.
        wait(0.5 - 2 * SLACK);
        EXPECT_TRUE(shown);
        wait(2 * SLACK);
        EXPECT_FALSE(shown);
        shown.destroy();
    }
}

// Around a cover laid out from its container's corner: the rays lowest, then the back light, the cover, its glare, the
// screen's glare and the two captions. The glare covers the cover exactly and both lights stand on its middle; the
// caller is handed its id once every piece is gone.
TEST_F(EffectsTest, TheBookCompleteGlareCoversTheCoverAndTheLightsStandOnItsMiddle) {
    auto* container = stage.add<SpriteContainer>();
    auto* book = container->add<Quad>(260, 340);
    book->centerPivot();
    // Half of 260 x 340 with a centred pivot, so the cover's top left corner lies on the
    // container's origin.
    book->setPosition(130, 170);
    // Optional, so that a callback that has not come differs from any id.
    std::optional<int> handedBack;
    container->make<FxBookComplete>(book)->play([&](int id) { handedBack = id; }, 3);

    // Refers to the live child list. The book was added first yet is found at index 2, because two
    // pieces are slipped in beneath it.
    const std::vector<DisplayObject*>& pieces = container->children();
    ASSERT_EQ(pieces.size(), 7);
    EXPECT_TRUE(dynamic_cast<FxStarBurst*>(pieces[0]));
    EXPECT_EQ(pieces[2], book);
    EXPECT_EQ(pieces[3]->bounds(), Rect(0, 0, 260, 340));
    for (DisplayObject* light : {pieces[0], pieces[1], pieces[4]})
        EXPECT_EQ(light->position(), Point(130, 170));
    EXPECT_DOUBLE_EQ(pieces[1]->scaleX, 7.21);
    EXPECT_DOUBLE_EQ(pieces[4]->scaleX, 21.498);
    EXPECT_EQ(pieces[5]->position(), Point(130, -50));
    EXPECT_EQ(pieces[6]->position(), Point(130, 340));

    wait(3.65 + SLACK);
    EXPECT_EQ(handedBack, 3);
    EXPECT_EQ(container->numChildren(), 1);
}

TEST_F(EffectsTest, MenuEffectsTakeBackWhatTheyPutIntoTheirParents) {
    auto* node = stage.add<SpriteContainer>();
    auto* book = node->add<Quad>(200, 300);
    book->centerPivot();

    auto* pulse = node->add<FxNodeActiveIdle>();
    // Something of the pulse now lies beneath the book, which was at index 0 before.
    EXPECT_EQ(node->getChildIndex(book), 1);
    pulse->destroy();
    node->add<FxRectOutline>(Rect(0, 0, 200, 300))->animate();

    // Zero also means that the callback has not run, since the book alone would make it one.
    int childrenAtTheEnd = 0;
    node->make<FxBookComplete>(book)->play([&](int) { childrenAtTheEnd = node->numChildren(); });
    wait(3.65 - SLACK);
    EXPECT_EQ(childrenAtTheEnd, 0);
    wait(2 * SLACK);
    // Only the book is left: the pulse, the outline and the glare have taken their pieces away,
    // and the book has its own scale again.
    EXPECT_EQ(childrenAtTheEnd, 1);
    EXPECT_DOUBLE_EQ(book->scaleX, 1);
}

} // namespace

// The two banners borrow a style's font, size, colour and filters, but set their own letters close.
TEST_F(EffectsTest, BannersTakeTheLookOfTheirStylesButNoneOfItsSpacing) {
    struct Case {
        const char* name;
        std::function<DisplayObject*()> add;
        const TextFieldStyle& style;
    };
    const Case cases[] = {
        {"moves out", [&] { return stage.add<FxMovesOut>("timesUp"); }, Styles::bigYellowOrange},
        {"objective", [&] { return stage.add<FxObjective>("COLLECT TEN ROSES", 2); }, Styles::mainObjective},
    };
    for (const Case& banner : cases) {
        SCOPED_TRACE(banner.name);
        Handle<DisplayObject> shown = banner.add();
        wait(0.1);
        // Finds the text by its type, which is why the loop destroys each banner before it shows
        // the next.
        const auto* text = playtest::findShown<TextField>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->style(), banner.style.withSpacing(0, 0));
        // Checked directly as well, so that the result does not rest on withSpacing() alone.
        EXPECT_EQ(text->style().letterSpacing, 0);
        EXPECT_EQ(text->style().lineSpacing, 0);
        shown.destroy();
    }
}
