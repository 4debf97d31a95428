/*
 * Dresses the chapters' stages with leaves, trees, wolves and monkeys, and brings on the wolf cubs
 * who play beside the board. Two small classes animate themselves once they awake; the rest are
 * functions that a chapter calls with its own layers to fill them from tables of positions. What
 * is added depends on the device, and phones get little or nothing.
 */
#include "stories/jungle_book/characters/decor.h"

#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/random.h"
#include "services/constants.h"
#include "ui/stage/scenery.h"

#include <span>

namespace jungle_book {
namespace {

struct Leaves {
    const char* skeleton;
    const char* armature;
    Point at;
};

void addLeaves(Sprite& layer, std::span<const Leaves> table) {
    const AssetManager& store = Level::assets();
    for (const Leaves& leaves : table)
        layer
            .add<OsselComponent>(store.getSkeleton(leaves.skeleton), store, leaves.armature, "play",
                                 OsselComponent::LOOP)
            ->setPosition(leaves.at);
}

using scenery::place;

// Fits a picture into a corner of the stage: (0, 0) is the top left, (1, 1) the bottom right.
void addInCorner(Sprite& layer, const char* name, Point corner) {
    // The picture's own corner becomes its pivot and is laid on the same corner of the stage. For
    // {1, 0} the pivot is (width, 0) and the place (GameWidth, 0), so the picture reaches inwards
    // from the top right whatever its size.
    Image* picture = scenery::image(layer, name);
    picture->setPivot(corner.x * picture->width(), corner.y * picture->height());
    place(layer, picture, {corner.x * Constants::GameWidth(), corner.y * Constants::GameHeight()});
}

} // namespace

void WolfCubsPlay::awake() {
    ChapterCharacter::awake();
    // The run has to be added under its name before appearAt asks for it by that name.
    addRun(ANIMATION_PLAY, "b05ch01_wolfcubs_play_0");
    appearAt(*position, ANIMATION_PLAY);
}

void SwingingMonkey::awake() {
    struct Vine {
        PerDevice<Point> at;
        Point pivot;
        double fromDegrees;
        double toDegrees;
    };
    // The order of the rows is the numbering of the monkeys. Rows 2 and 3 give no phone position,
    // so addSwingingMonkeys must not ask for them on phones.
    constexpr Vine VINES[] = {{{.phone = {480, -5}, .tablet = {69, -5}}, {17, 0}, -7.5, 7.9},
                              {{.tablet = {673, -207}}, {122, -192}, 3.7, -4.8},
                              {{.tablet = {1113, 230}}, {235, 140}, 7.5, -5},
                              {{.phone = {-120, 150}, .tablet = {-120, 330}}, {-108, 124}, 10, 1}};
    constexpr double RADIANS = PI / 180;

    SpriteComponent::awake();
    // Numbers start at 1, so monkey 4 reads VINES[3]. A number outside 1 to 4 would read beyond
    // the table.
    const Vine& vine = VINES[m_id - 1];
    setPosition(*vine.at);
    Image* monkey = addChild(scenery::image(*this, "monkey" + std::to_string(m_id), vine.pivot));
    // The swing starts from the rotation set here, so this comes before the tween. The first
    // monkey sways between -7.5 and 7.9 degrees, there and back without end; the random duration
    // keeps the monkeys out of step.
    monkey->rotation = vine.fromDegrees * RADIANS;
    tween(Level::juggler(), monkey, randomReal(1, 1.5))
        .rotateTo(vine.toDegrees * RADIANS)
        .ease(Ease::IN_OUT)
        .repeat(Tween::ENDLESS)
        .reverse();
}

void addSwingingMonkeys(Sprite& overlay) {
    for (const int id : Constants::isPhone() ? std::vector{1, 4} : std::vector{1, 2, 3, 4})
        overlay.add<SwingingMonkey>(id);
}

void addGardenLeaves(Sprite& overlay) {
    constexpr Leaves LEAVES[] = {{"b05_ch03_lowerLeftLeaves_skeleton", "lowerLeftCorner", {-10.15, 548.6}},
                                 {"b05_ch03_leftLeaves_skeleton", "leftSideLeaves", {-10.4, 335.6}},
                                 {"b05_ch03_rightLEaves_skeleton", "rightLeaves", {841.9, 245.3}},
                                 {"b05_ch03_topLeaves_skeleton", "topLeaves", {189.4, -2.85}},
                                 {"b05_ch03_topRightLeaves_skeleton", "rightCornerLeaves", {885.9, -9.85}}};
    // The standalone device is left out here as well as phones, unlike in addHuntingGroundLeaves,
    // which leaves out phones alone.
    if (!Constants::isPhone() && Constants::device() != Constants::STANDALONE)
        addLeaves(overlay, LEAVES);
}

void addHuntingGroundLeaves(Sprite& overlay) {
    constexpr Leaves LEAVES[] = {{"b05_ch04_bottomLeaves_skeleton", "bottomLeaves", {320, 650.95}},
                                 {"b05_ch04_leftLeaves_skeleton", "leftSideLeaves", {3.75, 296.6}},
                                 {"b05_ch04_topLeftLeaves_skeleton", "leftVines", {0.5, -11.95}},
                                 {"b05_ch04_topRightLeaves_skeleton", "rightVines", {805.95, -5}}};
    // Phones get a single corner picture and return before any skeleton is asked for.
    if (Constants::isPhone()) {
        addInCorner(overlay, "bg_ChapterJungleBook3_foreground_topRight", {1, 0});
        return;
    }
    addLeaves(overlay, LEAVES);
    addInCorner(overlay, "bg_ChapterJungleBook3_foreground_bottomRight", {1, 1});
}

void addCouncilWolves(Sprite& elements, Sprite& overlay) {
    // The layer is a parameter because two wolves go among the elements and the third into the
    // overlay.
    const auto addWolf = [](Sprite& layer, const char* run, Point pivot, Point at) {
        place(layer, scenery::loop(scenery::clip(layer, run, pivot)), at);
    };
    if (Constants::isPhone())
        return;
    addInCorner(elements, "b05_ch05_rock", {0, 1});
    addWolf(elements, "b05ch05_Wolves_boardIdle_0_", {50, 50}, {893.3, 328.35});
    addWolf(elements, "b05ch05_Wolves_boardIdle_1_", {41, 60}, {873.3, 676.8});
    addWolf(overlay, "b05ch05_Wolves_boardIdle_3_", {71, 63}, {67.35, 495.3});
}

void addRavineTrees(Sprite& overlay) {
    if (Constants::isPhone())
        return;
    scenery::addPicture(overlay, "ChapterJungleBook6_tree1", {0, 0}, Point{0, 40});
    scenery::addPicture(overlay, "ChapterJungleBook6_tree3", {1024, 187}, Point{200, 166});
    scenery::addPicture(overlay, "ChapterJungleBook6_tree2", {0, 768}, Point{0, 225});
}

} // namespace jungle_book
