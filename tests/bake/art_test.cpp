/*
 * Bakes small manifests, loads the results into the engine and checks them by the colours at
 * chosen places on the stage or by measures of the textures, skeletons and XML. A test writes its
 * extra sources into the kitchen first, since the bake reads what is there; then bakeAndLoad()
 * copies the wanted part of the output to storage and has the asset manager load it. Objects put
 * on the stage are captured in a screenshot and then destroyed, so that one does not cover the
 * next.
 */
#include "bake/kitchen.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_config.h"
#include "engine/skeleton/armature.h"
#include "engine/xml/xml_document.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/pixels.h"

#include <set>

namespace {

// Black stands for an empty stage, so a drawing filled with it would pass for nothing.
constexpr Color NOTHING = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, YELLOW = 0xFFFF00;

// A red body whose blue arm reaches out to the right. It is green from behind, and yellow when glad.
const char* const FIGURE = R"(<svg><g id="figure">
<box part="face" d="-10 -60 20 60" fill="#f00"/><box part="face.glad" d="-10 -60 20 60" fill="#ff0"/>
<box view="back" d="-10 -60 20 60" fill="#0f0"/>
<box part="armR 10 -30" d="10 -34 40 8" fill="#00f"/>
</g></svg>)";

// Bakes a manifest and looks at the result through the engine.
class BakedArtTest : public EngineTest {
protected:
    BakedArtTest() { kitchen.write("figure.svg", FIGURE); }

    // The lean set is left out unless it is asked for, so that the pictures are those drawn for the device.
    void bakeAndLoad(const std::string& manifest, const std::string& without = "/2x/", bool lean = false) {
        kitchen.write("a.art", "folder package_common/textures/*\n" + manifest);
        kitchen.bake();
        for (const auto& [path, bytes] : kitchen.baked()) {
            // Leaving out "/2x/" keeps the tablet's pictures, and leaving out "/1x/" the phone's.
            // A path with neither in it passes both ways.
            if (path.find(without) == std::string::npos && (lean || path.find(".lean.") == std::string::npos)) {
                ASSERT_TRUE(machine.files().write(platform::inStorage("baked/" + path), bytes));
            }
        }
        load();
    }
    // Kept apart from the bake so that a test can load the same files anew after the window has
    // changed.
    void load() {
        store.purge();
        store.enqueue(platform::inStorage("baked"));
        store.loadQueueNow();
    }

    // What shows at some offsets from where the object stands.
    std::vector<Color> colours(DisplayObject* shown, const std::vector<Point>& offsets) {
        shown->setPosition(200, 200);
        const platform::Bitmap screen = runtime().screenshot();
        // The screenshot has to come before this, and the caller must not use the object
        // afterwards.
        shown->destroy();
        std::vector<Color> seen;
        seen.reserve(offsets.size());
        // Offsets are in stage units but the screenshot is in pixels: at a scale of 2, with the
        // area at 0,0, an offset of 45 reads pixel (200 + 45) * 2 = 490.
        const auto [scale, area] = runtime().viewport();
        for (Point offset : offsets)
            seen.push_back(colorAt(screen, static_cast<int>(area.x + (200 + offset.x) * scale),
                                   static_cast<int>(area.y + (200 + offset.y) * scale)));
        return seen;
    }

    // Body, right, left and above the shoulder, for a figure whose feet are at `feet`.
    std::vector<Color> figure(DisplayObject* shown, Point feet) {
        shown->setPivot(feet.x, feet.y);
        // The last offset is for an arm turned by -90: it reaches 40 from its joint at 10,-30 and
        // so rises to -70, past the body's top at -60.
        return colours(shown, {{0, -10}, {45, -30}, {-45, -30}, {10, -65}});
    }

    Kitchen kitchen;
    AssetManager& store = *owner.make<AssetManager>();
};

using testing::ElementsAre;

TEST_F(BakedArtTest, EveryDirectionKeepsItsFeetOnThePivotAndLimbsTurnAboutTheirJoints) {
    // Over three frames the turn from 0 to -90 ends on frame 2, and "show - - glad" names one face
    // a frame. The "@" bakes the run in eight directions, hence 8 * 3 = 24 textures.
    bakeAndLoad("run go_@_ figure n=3 pivot=20,50; armR r 0 -90; face show - - glad");
    const auto frame = [&](const char* prefix, int index) {
        return figure(stage.add<Image>(store.getTextures(prefix).at(index)), {20, 50});
    };
    EXPECT_EQ(store.getTextures("go_").size(), 24u);
    EXPECT_THAT(frame("go_4_", 0), ElementsAre(RED, BLUE, NOTHING, NOTHING));
    EXPECT_THAT(frame("go_4_", 2), ElementsAre(YELLOW, NOTHING, NOTHING, BLUE));
    // Direction 0 mirrors 4, so the arm is on the left. Directions 1 and 2 are a like pair, seen
    // from behind.
    EXPECT_THAT(frame("go_0_", 0), ElementsAre(RED, NOTHING, BLUE, NOTHING));
    EXPECT_THAT(frame("go_1_", 0), ElementsAre(GREEN, NOTHING, BLUE, NOTHING));
    EXPECT_THAT(frame("go_2_", 0), ElementsAre(GREEN, BLUE, NOTHING, NOTHING));
}

TEST_F(BakedArtTest, AFigureThatStandsLowerHasItsFeetBelowItsPivot) {
    // Lowered by 15, the body runs from 45 above the pivot to 15 below it. The offsets lie 2 to
    // either side of those two edges.
    bakeAndLoad("run low_ figure n=1 pivot=20,60 lower=15", "/1x/");
    auto* image = stage.add<Image>(store.getTextures("low_").at(0));
    image->setPivot(20, 60);
    // The body is red from the feet up to 60 above them.
    EXPECT_THAT(colours(image, {{0, -47}, {0, -43}, {0, 13}, {0, 17}}), ElementsAre(NOTHING, RED, RED, NOTHING));
}

// Walkers of every build in plain colours, each limb its own, so that a frame shows where each limb is.
const char* const WALKERS = R"(<svg>
<g id="biped"><box part="legR 8 -40" d="3 -42 10 42" fill="#00f"/><box part="legL -8 -40" d="-13 -42 10 42" fill="#0ff"/>
 <box part="body 0 -40" d="-20 -100 40 60" fill="#f00"/><o part="head 0 -100" d="0 -120 20" fill="#ff0"/></g>
<g id="quadruped"><box part="hindL -22 -40" d="-30 -44 16 44" fill="#0ff"/><box part="foreR 18 -40" d="12 -44 16 44" fill="#00f"/>
 <box part="body 0 -45" d="-46 -72 88 44" fill="#f00"/><o part="head 32 -66" d="42 -88 22" fill="#ff0"/></g>
<g id="bird"><box part="body 0 -40" d="-20 -60 40 40" fill="#f00"/><box part="wingR 15 -50" d="15 -54 50 8" fill="#00f"/></g>
</svg>)";

// Where the pixels of one colour lie on the whole, around (300, 450), where the walkers stand.
std::optional<Point> middleOf(const platform::Bitmap& screen, Color colour) {
    // Averages the places of the pixels that have exactly this colour, so blended edges do not
    // count.
    Point sum;
    int count = 0;
    for (int y = 250; y < 470; ++y)
        for (int x = 150; x < 450; ++x)
            if (colorAt(screen, x, y) == colour) {
                sum = sum + Point(x, y);
                ++count;
            }
    // Without such a pixel there is no middle, and the division by zero is avoided.
    return count == 0 ? std::nullopt : std::optional(Point(sum.x / count, sum.y / count));
}

TEST_F(BakedArtTest, TheSharedGaitsSwingLimbsRatherThanBobTheWholePicture) {
    kitchen.write("shared/figure_motions.art", bake::readFile(SHARED_MOTIONS));
    kitchen.write("walkers.svg", WALKERS);
    bakeAndLoad("run side_ biped walk dirs=4\nrun front_ biped walk\nrun four_ quadruped walk dirs=4\n"
                "run flying_ bird fly dirs=4");
    // The blue part is the limb that is measured: a leg, a foreleg or a wing. "least" is how far
    // it must travel within the run, in pixels.
    const struct {
        const char* run;
        bool across; // The limb swings to and fro, else up and down.
        double least;
    } cases[] = {{"side_", true, 8}, {"front_", false, 4}, {"four_", true, 6}, {"flying_", false, 8}};
    for (const auto& [run, across, least] : cases) {
        // The first frame replaces both of these. A run without frames would leave a travel of
        // -2e9 and fail as well.
        double lowest = 1e9, highest = -1e9;
        for (const Texture& frame : store.getTextures(run)) {
            Image* image = stage.add<Image>(frame);
            image->setPivot(image->width() / 2, image->height());
            image->setPosition(300, 450);
            const platform::Bitmap screen = runtime().screenshot();
            image->destroy();
            const std::optional<Point> limb = middleOf(screen, BLUE), body = middleOf(screen, RED);
            ASSERT_TRUE(limb && body) << run;
            // Taking away the body's place cancels a bob of the whole picture: if limb and body
            // both sink by 5, the offset stays the same.
            const Point offset = *limb - *body;
            lowest = std::min(lowest, across ? offset.x : offset.y);
            highest = std::max(highest, across ? offset.x : offset.y);
        }
        EXPECT_GE(highest - lowest, least) << run;
    }
}

TEST_F(BakedArtTest, ALargeRunHasFewerTexelsButKeepsItsSizeAndPlace) {
    bakeAndLoad("run go_@_ figure n=20 scale=3 size=300,250 pivot=150,200; armR r 0 -90");
    for (const auto& [prefix, side] : {std::pair{"go_4_", 1}, {"go_0_", -1}}) {
        const Texture frame = store.getTextures(prefix).front();
        const Rect& shown = frame.placement();
        const double pageShare = frame.pageCoordinates({0, shown.bottom()}).y - frame.pageCoordinates({0, shown.y}).y;
        // The frame has 1.25 texels to a stage pixel, where the small still in the test of the
        // lean set has 2.
        EXPECT_NEAR(pageShare * frame.page()->height() / shown.height, 1.25, 0.01);
        EXPECT_DOUBLE_EQ(frame.width(), 300);

        auto* image = stage.add<Image>(frame);
        image->setPivot(150, 200);
        // At scale 3 the arm ends 150 from the middle and 90 above the feet, so 147 is on it and
        // 153 past it. "side" moves the check to the left for the mirrored direction.
        EXPECT_THAT(colours(image, {{0, -3}, {0, 2}, {side * 147, -90}, {side * 153, -90}}),
                    ElementsAre(RED, NOTHING, BLUE, NOTHING));
    }
}

// Texels per stage pixel, down the picture.
double density(const Texture& picture) {
    // pageCoordinates() gives shares of the page, which times the page's height are texels. A
    // picture 60 high that takes 120 texels has a density of 2.
    const Rect& shown = picture.placement();
    const double pageShare = picture.pageCoordinates({0, shown.bottom()}).y - picture.pageCoordinates({0, shown.y}).y;
    return pageShare * picture.page()->height() / shown.height;
}

TEST_F(BakedArtTest, AWindowLittleLargerThanTheStageDrawsTheSamePicturesFromTheLeanSet) {
    bakeAndLoad(
        "still a figure size=40x60\nmotion raise; armR r 0 -90; face show - glad\nskeleton bones\narmature figure\n"
        "anim raise time=2",
        "/2x/", true);
    std::set<std::string> lean;
    for (const auto& [path, bytes] : kitchen.baked())
        if (path.find(".lean.") != std::string::npos)
            lean.insert(path);
    EXPECT_THAT(lean, ElementsAre("app/package_common/textures/1x/atlas_common_textures_1x_0.lean.png",
                                  "app/package_common/textures/1x/atlas_common_textures_1x_0.lean.xml",
                                  "app/package_common/textures/1x/bones.lean.xml"))
        << "the phone's pictures have one texel a pixel already";

    // Each call needs a new armature, since figure() destroys it. At 2.1 seconds the animation of
    // 2 seconds is over and holds its last pose.
    const auto seen = [&] {
        auto* armature = stage.add<Armature>(store.getSkeleton("bones"), "figure", store);
        armature->gotoAndPlay("raise");
        armature->advanceTime(2.1);
        return std::pair{density(store.getTexture("a")), figure(armature, {})};
    };
    const auto& [leanDensity, leanFigure] = seen();
    EXPECT_DOUBLE_EQ(leanDensity, 1);
    EXPECT_THAT(leanFigure, ElementsAre(YELLOW, NOTHING, NOTHING, BLUE));

    // The window becomes 1536 by 1152. The files must be loaded again for the sharp set to be
    // taken: the density goes from 1 to 2, while the colours stay.
    machine.window().resize(1024 * 3 / 2, 768 * 3 / 2);
    load();
    const auto& [sharpDensity, sharpFigure] = seen();
    EXPECT_DOUBLE_EQ(sharpDensity, 2);
    EXPECT_EQ(sharpFigure, leanFigure);
}

TEST_F(BakedArtTest, ASkeletonStrikesTheSamePosesAsARun) {
    bakeAndLoad("motion raise; armR r 0 -90; face show - glad\nskeleton bones\narmature figure\nanim raise time=2");
    const auto after = [&](double seconds) {
        auto* armature = stage.add<Armature>(store.getSkeleton("bones"), "figure", store);
        armature->gotoAndPlay("raise");
        armature->advanceTime(seconds);
        EXPECT_EQ(armature->isComplete(), seconds > 2);
        return figure(armature, {});
    };
    EXPECT_THAT(after(0), ElementsAre(RED, BLUE, NOTHING, NOTHING));
    EXPECT_THAT(after(2.1), ElementsAre(YELLOW, NOTHING, NOTHING, BLUE));
}

TEST_F(BakedArtTest, AChildArmatureRidesOnItsPart) {
    bakeAndLoad("skeleton bones\narmature doll figure scale=.5\nanim blink; self a 1 0\n"
                "armature figure\nchild \"held doll\" doll on=armR\nanim reach; armR x 0 20");
    auto* armature = stage.add<Armature>(store.getSkeleton("bones"), "figure", store);
    armature->gotoAndPlay("reach");
    armature->advanceTime(1);
    ASSERT_NE(armature->childArmature("held doll"), nullptr);
    // The doll's feet stand on the arm's joint at 10,-30, moved 20 to the right. At half size its
    // body is 10 wide and 30 high, so 30,-50 is on it and 40,-50 beside it.
    EXPECT_THAT(colours(armature, {{30, -50}, {40, -50}}), ElementsAre(RED, NOTHING));
}

TEST_F(BakedArtTest, PhonesGetTheirOwnSizes) {
    // The phone's size follows the "|", and its braces go in step with those of the names: 80x60
    // for a, 20x30 for b. Counting from 9 in three places gives e_009 and e_010.
    bakeAndLoad("still {a,b} figure size=40x30|{80x60,20x30} fit flash\n"
                "picture c figure size=100x50 phone=.5\nstill d figure only=tablet\nrun e_### figure n=2 from=9",
                "/1x/");
    EXPECT_EQ(store.getTexture("a").width(), 80);
    EXPECT_EQ(store.getTexture("b_flash").width(), 20);
    EXPECT_EQ(store.getTexture("c").placement(), Rect(0, 0, 50, 25));
    EXPECT_FALSE(store.hasTexture("d"));
    EXPECT_TRUE(store.hasTexture("e_010"));
    // The figure is 60 by 60 and fits the 80 by 60 picture with 10 free on either side, so 5,30 is
    // in the margin and 20,30 on the body.
    EXPECT_THAT(colours(stage.add<Image>(store.getTexture("a_flash")), {{20, 30}, {5, 30}}),
                ElementsAre(WHITE, NOTHING));
}

TEST_F(BakedArtTest, ANameMeansTheNearestDrawing) {
    kitchen.write("shared/a.svg", "<svg><box id='slab' d='0 0 10 10'/></svg>");
    kitchen.write("books/oz/a.svg", "<svg><box id='slab' d='0 0 20 10'/></svg>");
    kitchen.write("books/oz/one/a.art", "folder package_menu\nstill oz slab");
    kitchen.write("books/pan/a.art", "folder package_menu\nstill pan slab");
    bakeAndLoad("");
    // oz finds the slab in the folder above its own, 20 wide, and pan falls back on the shared
    // one, 10 wide. The difference leaves out a border that both have.
    EXPECT_EQ(store.getTexture("oz").width() - store.getTexture("pan").width(), 10);
}

TEST_F(BakedArtTest, APathsNodesStretchesAndSkeletonAgree) {
    // The number must equal that of the path's points without "~", or the bake fails.
    kitchen.listChapter("ChapterOz2", 3);
    bakeAndLoad("chapter Oz2 figure\n  path 50,400 ~200,420 300,300 100,100 color=#ff0000");
    const std::string document = kitchen.baked().at("app/package_menu/path/ChapterOz2_elements.xml");
    EXPECT_THAT(document, testing::HasSubstr(R"(<ChapterNode id="level_2" x="300" y="300"/>)"));
    const XmlDocument file(document, "ChapterOz2_elements.xml");
    EXPECT_EQ(file.root().children("ChapterNode").size(), 3);
    EXPECT_EQ(file.root().children("ChapterPathImage").size(), 2);

    auto* path = stage.add<Armature>(store.getSkeleton("ChapterOz2_path_skeleton"), "path", store);
    // "level_1" leads from the first level to the second: it is under way after 1 second and has
    // arrived at 300,300 by 2.1.
    path->gotoAndPlay("level_1");
    path->advanceTime(1);
    const Point halfway = path->bonePosition("bone");
    path->advanceTime(1.1);
    EXPECT_EQ(path->bonePosition("bone"), Point(300, 300));

    const XmlElement stretch = store.getXml("ChapterOz2_elements")->root().child("ChapterPathImage");
    auto* road = stage.add<Image>(store.getTexture("ChapterOz2_stretch1"));
    road->setPivot(road->width() / 2, road->height() / 2);
    // The stretch's x and y are the place of its middle, where the pivot is, so this turns the
    // bone's place into an offset on the picture. Only red is compared below, whatever the green
    // and blue there.
    const Point onRoad = halfway - Point(stretch.number("x"), stretch.number("y"));
    EXPECT_EQ(colours(road, {onRoad}).front() >> 16, 0xFFu);
}

TEST_F(BakedArtTest, AParticleLineIsAWholeParticleFile) {
    bakeAndLoad("particles sparks n=7 endsize=3~2 additive");
    const ParticleConfig& config = store.getParticleConfig("sparks");
    EXPECT_EQ(config.maxParticles, 7);
    EXPECT_EQ(config.endSize.variance, 2);
    EXPECT_EQ(config.blend, BlendMode::ADD);
}

} // namespace
