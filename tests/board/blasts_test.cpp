#include "board/board_test.h"
#include "board/play/selection.h"
#include "events/chapter_state.h"
#include "events/fx_hyper_match.h"
#include "events/garden.h"
#include "events/objective_manager.h"
#include "garden/garden_element.h"
#include "playtest/summaries.h"
#include "services/level.h"

using namespace events::ObjectiveManager;

namespace {

class Specials : public BoardTest {
protected:
    // Up to the refill, before any gem has fallen.
    void waitForBlast() {
        // A board that is not yet busy would end the wait below at once, so the swap first gets
        // time to start its blast.
        game->wait(0.3);
        game->waitUntil("the blast's end", [] { return !playtest::runningBoard()->isBusy(); });
    }
};

TEST_F(Specials, EachClearsItsOwnShape) {
    const struct {
        const char* row;
        const char* blasted;
        std::vector<int> paid;
    } cases[] = {
        {"r r- b r", "....... ....... ....... ####### ....... ....... .......", {650}},
        {"r r+ b r", ".#..... .#..... .#..... ####### .#..... .#..... .#.....", {650}},
        {". . b o", "....... ....... .###... .###... .###... ....... .......", {500}},
        {"r rx b r", "....... ....... ....... ###.... ....... ....... .......", {1150}},
        {"r rt b r", "....... ....... ....... ###.... ....... ....... .......", {400}},
        // A sweep turns a line crasher that it reaches across itself, and passes a star by.
        {"r r- b r . * g-", "......# ......# ......# #####.# ......# ......# ......#", {650, 500}},
    };
    for (const auto& one : cases) {
        play({one.row, "", "", ""});
        swap({3, 3}, {2, 3});
        waitForBlast();
        EXPECT_EQ(blasted(), one.blasted) << one.row;
        EXPECT_THAT(payments, testing::ElementsAreArray(one.paid)) << one.row;
        EXPECT_EQ(remaining(), MOVES - 1) << one.row;
    }
}

// The order of the shots is checked too. The bomb lands on 2,0 and its diagonal runs from 1,-1
// over 2,0 to 3,1; the first point is off the board, which leaves row 0, column 2, row 1 and
// column 3.
TEST_F(Specials, RunsAndBlastsShootAlongTheirLines) {
    const std::pair<const char*, const char*> cases[] = {{"r r b r", "row0"},
                                                         {"r r- b r", "row0"},
                                                         {"r r+ b r", "row0 column1"},
                                                         // Only from the part of its diagonal that is on the board.
                                                         {". . b o", "row0 column2 row1 column3"}};
    for (const auto& [row, expected] : cases) {
        play({row});
        std::vector<std::string> lines;
        Broadcaster::addAppListener(events::GardenManager::HAS_CONTENT, &owner, [&](bool isRow, int index) {
            lines.push_back((isRow ? "row" : "column") + std::to_string(index));
            return std::nullopt;
        });
        swap({3, 0}, {2, 0});
        waitForBlast();
        EXPECT_EQ(strings::join(lines, " "), expected) << row;
    }
}

// Counts the shots that land on it.
class Target : public GardenElement {
public:
    // The slot goes to the base class; the vector stays the test's own and has to outlive the
    // board's use of this element.
    Target(const Slot& slot, std::vector<int>* hits) : GardenElement(slot), m_hits(hits) {}

    bool doAction() override {
        // Noting the slot at each shot, not just counting, lets the test tell which end was hit
        // and whether one was hit twice.
        m_hits->push_back(m_slot.id);
        return true;
    }
    bool active() const override { return true; }

private:
    std::vector<int>* m_hits;
};

TEST_F(Specials, ARowRunShootsAtTheGardenAtBothItsEnds) {
    std::vector<int> hits;
    registerGardenElement<Target>("target", &hits);
    // The callback changes the level's definitions before play, so that only slots 1 and 23 hold a
    // target and other content cannot take a shot.
    play({"r r b r"}, [&](ChapterLevel&) {
        for (Slot& slot : Game::saveManager().getLevelDefinitions(levelId)->spacePoints.gardenSpace.slot)
            slot.type = slot.id == 1 || slot.id == 23 ? "target" : SpacePoints::EMPTY;
    });
    swap({3, 0}, {2, 0});
    waitForBoard();
    // Sorted, because either end may be shot at first.
    std::ranges::sort(hits);
    EXPECT_THAT(hits, testing::ElementsAre(1, 23));
}

// The red above drops into column 2 and completes a run over columns 0 to 3. The crasher in column
// 1 sweeps the rest of the row but keeps its cell, hence the gap in the expected row.
TEST_F(Specials, ALineCrasherInARunOfFourFiresAndStays) {
    play({". . r", "r r- b r"});
    swap({2, 1}, {2, 0});
    waitForBlast();
    EXPECT_EQ(blasted(), "....... ....... ....... ....... ....... ....... #.#####");
    EXPECT_EQ(gem({1, 0}).powerup(), Special::LINE_CRASHER);
}

// The gem touched, at 3,3, leads where the two are alike. The other one fires by itself when the first blast reaches
// it.
TEST_F(Specials, TwoSwappedTogetherCombine) {
    const struct {
        Drawing pair;
        Cell selected;
        const char* blasted;
        std::vector<int> paid;
    } cases[] = {
        {{". . r- b-"}, {2, 3}, "..##... ..##... ..##... ####### ..##... ..##... ..##...", {1000, 500}},
        {{". . r- o"}, {2, 3}, "..#.... ..#.... ####### ####### ####### ..#.... ..#....", {1000, 500}},
        {{". . . r-", ". . . o"}, {3, 4}, "..###.. ..###.. ####### ..###.. ..###.. ..###.. ..###..", {1000, 500}},
        {{". . r- b+"}, {2, 3}, "..##... ..##... ####### ####### ####### ..##... ..##...", {1000, 500}},
        {{". . r+ b+"}, {2, 3}, "..###.. ..###.. ####### ####### ####### ..###.. ..###..", {1000}},
        {{". . . b+ o"}, {4, 3}, "..###.. ..###.. ####### ####### ####### ..###.. ..###..", {1000, 500}},
    };
    // Taken by value, since the drawing is padded below.
    for (auto [board, selected, expected, paid] : cases) {
        SCOPED_TRACE(board.back());
        board.insert(board.end(), 3, "");
        play(board);
        swap(selected, {3, 3});
        // The move is charged at the swap, before the blast has ended.
        EXPECT_EQ(remaining(), MOVES - 1);
        waitForBlast();
        EXPECT_EQ(blasted(), expected);
        // A partner that a sweep sets off pays its own blast; one in a sweep's first cell is only destroyed.
        EXPECT_THAT(payments, testing::ElementsAreArray(paid));
        // The next board is drawn only after the refill has come to rest.
        waitForBoard();
    }
}

// Each bomb pays its share of the pair and its own blast once, whichever of them the finger moves.
TEST_F(Specials, TwoSwappedBombsPayTheSameEitherWay) {
    // The cleared block is five columns wide and four lines high and starts two columns left of
    // the left bomb: bombs at columns 2 and 3 clear 0 to 4, bombs at 3 and 4 clear 1 to 5.
    const struct {
        const char* pair;
        Cell selected;
        const char* blasted;
    } cases[] = {
        {". . o o", {2, 3}, "....... ....... #####.. #####.. #####.. #####.. ......."},
        {". . . o o", {4, 3}, "....... ....... .#####. .#####. .#####. .#####. ......."},
    };
    for (const auto& [pair, selected, expected] : cases) {
        SCOPED_TRACE(pair);
        play({pair, "", "", ""});
        swap(selected, {3, 3});
        waitForBlast();
        EXPECT_EQ(blasted(), expected);
        std::ranges::sort(payments);
        EXPECT_THAT(payments, testing::ElementsAre(1500, 1500));
        EXPECT_EQ(heard(BONUS_BOMB), 2);
        waitForBoard();
    }
}

// A special that a blast sets off before the blast has come to its own gem cannot set that gem off a second time.
TEST_F(Specials, ABlastsOwnGemFiresOnce) {
    {
        SCOPED_TRACE("a swapped bomb, with a bomb left of its new cell");
        // The swapped bomb lands on 2,0 and reaches the one at 1,1, whose own square covers 2,0
        // again. Were the first to fire twice, there would be a third payment and a third bomb
        // event.
        play({". o", ". . . o"});
        swap({3, 0}, {2, 0});
        waitForBlast();
        EXPECT_EQ(blasted(), "....... ....... ....... ....... ###.... ####... ####...");
        EXPECT_THAT(payments, testing::ElementsAre(500, 500));
        EXPECT_EQ(heard(BONUS_BOMB), 2);
    }
    {
        SCOPED_TRACE("power-up A on a bomb, with a bomb left of it");
        play({". . o", ". . . o"});
        appBroadcast(events::GemManager::EXPLODE_NEXT_SELECTED_GEM);
        tap({3, 0});
        waitForBlast();
        EXPECT_EQ(blasted(), "....... ....... ....... ....... .###... .####.. .####..");
        EXPECT_THAT(payments, testing::ElementsAre(500, 500));
        EXPECT_EQ(heard(BONUS_BOMB), 2);
    }
    // The last hurrah picks one of the two bombs at random; either may lie earlier in the square of the other.
    for (const auto& [top, below] : {std::pair{". . . o", ". . o"}, std::pair{". . o", ". . . o"}}) {
        SCOPED_TRACE(std::string("the last hurrah's bombs, ") + top + " over " + below);
        // One move and a goal of three reds: the swap wins the level with its last move, and the
        // two bombs are left for the last hurrah. The bottom row keeps the run away from them.
        play({top, below, "", "", "", "", "g r r b r"}, [](ChapterLevel& level) {
            level.moves = 1;
            level.getMainObjective()->type = GEM_RED.name;
            level.getMainObjective()->value = 3;
        });
        swap({4, 0}, {3, 0});
        waitForSummary();
        EXPECT_EQ(heard(BONUS_BOMB), 2);
    }
}

TEST_F(Specials, AHyperStarTakesEveryGemOfItsPartnersKind) {
    play({"g . . . g", "", "* g . . . O g"});
    swap({0, 0}, {1, 0});
    waitForBlast();
    EXPECT_EQ(blasted(), "....... ....... ....... ....... #...#.. ....... ##...##");
    EXPECT_THAT(payments, testing::ElementsAre(50, 50, 50, 50));
    EXPECT_EQ(heard(HYPERSTAR), 1);
    EXPECT_EQ(heard(events::HourGlass::RESUME_CLOCK), 1);
}

// Both dice match as one kind, and so the star takes both, whichever die it is swapped with.
TEST_F(Specials, AHyperStarSwappedWithADieTakesBothDice) {
    for (const char* partner : {"1", "3"}) {
        SCOPED_TRACE(partner);
        play({"3 . . . 1", "", std::string("* ") + partner + " . . . 3 g"});
        swap({0, 0}, {1, 0});
        waitForBlast();
        EXPECT_EQ(blasted(), "....... ....... ....... ....... #...#.. ....... ##...#.");
    }
}

TEST_F(Specials, AHyperStarSpreadsItsPartnersSpecial) {
    // The green in the far corner becomes a cross fire as well. The partner still fires from
    // column 1, so rows 0 and 6 and columns 1 and 6 are cleared.
    play({". . . . . . g", "", "", "", "", "", "* g+"});
    swap({0, 0}, {1, 0});
    waitForBlast();
    EXPECT_EQ(blasted(), "####### .#....# .#....# .#....# .#....# .#....# #######");
    EXPECT_EQ(specials(Special::CROSS_FIRE), 0);

    // Five bombs are drawn cell by cell: never onto an obstacle or into the partner's own square, and a gem drawn
    // twice holds one bomb.
    const std::string obstacles = "W O X _ W O X";
    play({obstacles, obstacles, obstacles, obstacles, "", "", "* o"});
    std::vector<Cell> shotAt;
    Broadcaster::addAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS, &owner,
                                [&](Gem* target, bool) { shotAt.push_back(target->cell()); });
    swap({0, 0}, {1, 0});
    waitForBlast();
    EXPECT_EQ(shotAt.size(), 5U);
    std::vector<Cell> bombs;
    for (Cell cell : shotAt) {
        EXPECT_TRUE(cell.line <= 2 && (cell.column > 2 || cell.line == 2)) << cell.column << "," << cell.line;
        // A cell shot at twice is listed once, as it holds one bomb.
        if (std::ranges::count(bombs, cell) == 0)
            bombs.push_back(cell);
    }
    EXPECT_EQ(specials(Special::BOMB), std::ssize(bombs));
    EXPECT_EQ(gem({0, 5}).type(), GemIds::WALL);
}

// The block in column 2 and the third star in column 6 are the two gaps left in the bottom row.
TEST_F(Specials, TwoHyperStarsClearAllButOtherStars) {
    play({"* * X . . . *"});
    swap({0, 0}, {1, 0});
    waitForBlast();
    EXPECT_EQ(blasted(), "####### ####### ####### ####### ####### ####### ##.###.");
    EXPECT_EQ(heard(HYPERSTAR), 1);

    // The lower volley has fewer gems and is done first, but the scene stays dimmed until the blast ends.
    const auto secondsOf = [this](std::string_view name) {
        std::vector<std::string> seconds;
        for (const std::string& line : heardLines())
            if (line.find(" " + std::string(name) + " ") != std::string::npos)
                seconds.push_back(line.substr(0, line.find(' ')));
        return seconds;
    };
    const std::string end = secondsOf(HYPERSTAR.name).at(0);
    // The mask is hidden twice, and both times must equal that of the star's own event; a volley
    // done earlier would show an earlier time.
    EXPECT_THAT(secondsOf(events::ChapterState::HIDE_CHAPTER_MASK.name), testing::ElementsAre(end, end));
}

// It is not taken, but it keeps the first delay and the look of the blast for when it goes itself.
TEST_F(Specials, AHyperStarInABlastsPathKeepsItsDelayAndLook) {
    using namespace events::GemManager;
    const struct {
        const char* blast;
        Drawing board;
        std::function<void()> fire;
        Cell star;
        double delay;
        Gem::MatchType look;
    } cases[] = {
        {"a bomb beside it",
         {"* o"},
         [this] {
             appBroadcast(EXPLODE_NEXT_SELECTED_GEM);
             tap({1, 0});
         },
         {0, 0},
         Gem::BOMB_DELAY,
         Gem::MATCH_BOMB},
        {"a row sweep four cells away",
         {"r r- b r . *"},
         [this] {
             swap({3, 0}, {2, 0});
         },
         {5, 0},
         0.4,
         Gem::LINECRASHER_HORIZONTAL},
        {"power-up B's column from the top",
         {"*"},
         [] { appBroadcast(SPECIAL_POWERUP_DESTROY_COLUMN, 0, 3); },
         {0, 0},
         0.6,
         Gem::MATCH_LG},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.blast);
        play(one.board);
        one.fire();
        waitForBlast();
        EXPECT_EQ(gem(one.star).type(), GemIds::HYPERSTAR);
        EXPECT_NEAR(gem(one.star).delayExplode(), one.delay, 1e-9);
        EXPECT_EQ(gem(one.star).matchType(), one.look);
    }
}

TEST_F(Specials, NeitherAnEarlierBlastNorAResumeFreesTheBoardUnderAHyperStar) {
    play({". . . . . b o", "g . . g", "", "", "", "* g"});
    // The bomb goes first, so its blast is already running when the star is swapped. Its end must
    // not unlock the board while the star is still at work.
    swap({6, 5}, {5, 5});
    swap({0, 0}, {1, 0});
    game->wait(0.8);
    appBroadcast(events::ChapterState::PAUSE);
    game->wait(3);
    // Leaves the pause, which must not unlock the board either.
    game->back();

    tap({3, 2});
    // A tap that selects nothing shows that the board is still locked, and the exploded gem at 5,5
    // that the refill has not begun.
    EXPECT_EQ(playtest::runningBoard()->selection->gemSelected(), nullptr);
    EXPECT_TRUE(gem({5, 5}).hasExploded()) << "refilled too early";
    waitForBoard();
    EXPECT_EQ(heard(GEM_GREEN), 3);
}

TEST_F(Specials, ALastMoveIsJudgedOnceItsHyperStarHasLanded) {
    // Enough greens for the shots to outlast the banner.
    const char* even = "g . g . g . g";
    const char* odd = ". g . g . g .";
    // Three rows of four greens and two of three make 18, and the star's partner is the
    // nineteenth, so the goal is met only when the last shot has landed. There is just one move,
    // so a verdict given earlier would be a loss.
    play({even, odd, even, odd, even, "", "* g-"}, [](ChapterLevel& level) {
        level.moves = 1;
        level.getMainObjective()->type = GEM_GREEN.name;
        level.getMainObjective()->value = 19;
    });
    swap({0, 0}, {1, 0});
    // The broadcast serves as a question here: its answer turns true once the round is complete,
    // and by then all 19 must have been counted.
    game->waitUntil("the round-up",
                    [] { return static_cast<bool>(appBroadcast(events::ChapterState::ROUND_COMPLETE)); });
    EXPECT_EQ(heard(GEM_GREEN), 19);
    EXPECT_EQ(playtest::waitForSummary(*game), playtest::Outcome::WON);
}

TEST_F(Specials, TheInGamePowerupsCostNoMove) {
    using namespace events::GemManager;
    play({". . . . . r r", ". . . . r", "", "o", "", "", "*"});
    appBroadcast(EXPLODE_NEXT_SELECTED_GEM);
    tap({6, 0});
    appBroadcast(SPECIAL_POWERUP_DESTROY_COLUMN, 0, 3);
    appBroadcast(SPECIAL_POWERUP_DESTROY_DEFAULT, 4, 0);
    game->wait(1);
    EXPECT_EQ(blasted(), "#...... #...... #...... #...... #...... #.####. ..#####");
    EXPECT_EQ(heard(BONUS_BOMB), 0);
    waitForBoard();
    EXPECT_EQ(remaining(), MOVES);
}

TEST_F(Specials, PickUpsWaitForAGemAtRestAndAvoidObstacles) {
    using namespace events::GemManager;
    play({"r r b r . . O"});
    swap({3, 0}, {2, 0});
    // Right after the swap the gem is still moving, so the position is refused unless the extra
    // argument false lifts that condition.
    EXPECT_FALSE(appBroadcast(VALIDATE_POWERUP_POS, 3, 0));
    EXPECT_TRUE(appBroadcast(VALIDATE_POWERUP_POS, 3, 0, false)) << "a gem on its way";
    game->wait(0.3);
    // By now the red at 0,0 has exploded and the cell offers no gem to take a pick-up. The two
    // pushes below must therefore wait for the refill.
    EXPECT_FALSE(appBroadcast(VALIDATE_POWERUP_POS, 0, 0));
    appBroadcast(PUSH_POWER_UP_DIRECT, Powerups::POWERUP_TIME, 0, 0);
    appBroadcast(PUSH_POWER_UP_DIRECT, Powerups::POWERUP_MULTIPLIER, 1, 0);
    game->wait(1.5);
    EXPECT_EQ(gem({0, 0}).powerup(), Special::TIME);
    EXPECT_EQ(gem({1, 0}).powerup(), Special::MULTIPLIER);

    appBroadcast(PUSH_POWER_UP_DIRECT, Powerups::POWERUP_BOMB, 6, 0);
    game->wait(2);
    // The rock stays as it is, and the one bomb counted next has gone to some other gem.
    EXPECT_EQ(gem({6, 0}).type(), GemIds::ROCK);
    EXPECT_EQ(specials(Special::BOMB), 1);
}

// Four are queued, but a run of three brings only three new gems. They take the cross fire, the
// bomb and the multiplier; the time, queued first, is left over.
TEST_F(Specials, QueuedPowerupsGoToTheNextNewGemsTheLastFirst) {
    using namespace events::GemManager;
    play({"r r b r"});
    for (const char* powerup : {Powerups::POWERUP_TIME, Powerups::POWERUP_MULTIPLIER, Powerups::POWERUP_BOMB})
        appBroadcast(PUSH_POWER_UP, std::string(powerup));
    // As a level's data would send it.
    Broadcaster::instance().broadcastEventWithArray(PUSH_POWER_UP.name, {Powerups::POWERUP_CROSSFIRE});
    swap({3, 0}, {2, 0});
    game->waitUntil("the refill", [&] { return specials(Special::CROSS_FIRE) == 1; });
    // Made with its special, a new gem falls in whole.
    for (const Gem* gem : playtest::runningBoard()->table) {
        if (gem->powerup() != Special::NONE) {
            EXPECT_EQ(gem->scaleY, 1);
        }
    }
    waitForBoard();
    EXPECT_EQ(specials(Special::CROSS_FIRE), 1);
    EXPECT_EQ(specials(Special::BOMB), 1);
    EXPECT_EQ(specials(Special::MULTIPLIER), 1);
    EXPECT_EQ(specials(Special::TIME), 0);
}

TEST_F(Specials, TouchesCanBeTurnedOffAndOnCellByCell) {
    using namespace events::GemManager;
    const std::vector<Point> two{{0, 0}, {1, 0}};
    const std::vector<Point> one{{0, 0}};
    // Two cells are turned off in each case. Turning on a list frees just those cells, so 1,0
    // stays off after 0,0 is back, while the event without a list frees the whole board. The tap
    // on 4,4 shows that other cells were never touched.
    const struct {
        bool enableOne;
        bool enableAll;
        Cell tapped;
        bool selected;
    } cases[] = {
        {false, false, {0, 0}, false}, {false, false, {4, 4}, true}, {true, false, {0, 0}, true},
        {true, false, {1, 0}, false},  {true, true, {1, 0}, true},
    };
    for (const auto& [enableOne, enableAll, tapped, selected] : cases) {
        play({});
        appBroadcast(DISABLE_GEMS, two);
        if (enableOne)
            appBroadcast(ENABLE_GEMS, one);
        if (enableAll)
            appBroadcast(ENABLE_GEMS);
        tap(tapped);
        EXPECT_EQ(playtest::runningBoard()->selection->gemSelected() == &gem(tapped), selected) << tapped.column;
    }
}

TEST_F(Specials, ABombThatAPickUpReplacesGivesItsGemBack) {
    play({"r r b r"});
    for (const char* powerup : {Powerups::POWERUP_BOMB, Powerups::POWERUP_TIME})
        appBroadcast(events::GemManager::PUSH_POWER_UP_DIRECT, powerup, 0, 0);
    EXPECT_EQ(gem({0, 0}).powerup(), Special::TIME);
    // The colour under the bomb has to be remembered while the bomb is there, or the gem would
    // come back as something other than red.
    EXPECT_EQ(gem({0, 0}).type(), GemIds::RED);
}

// A gem's looks are made with it: each redraw shows some and hides the rest, and only those shown play.
TEST_F(Specials, AGemsLooksAreMadeOnceAndOnlyTheShownOnesPlay) {
    play({"r"});
    Gem& red = gem({0, 0});
    // A set of pointers: equal sets before and after mean that no part was added, removed or
    // replaced.
    const auto partsOf = [&] { return std::set(red.children().begin(), red.children().end()); };
    const std::set parts = partsOf();
    const auto playing = [&] {
        int count = 0;
        for (const DisplayObject* child : red.children())
            if (Level::juggler().contains(child)) {
                EXPECT_TRUE(child->visible);
                ++count;
            }
        return count;
    };
    EXPECT_EQ(playing(), 0);
    for (Special special : {Special::BOMB, Special::LINE_CRASHER, Special::MULTIPLIER, Special::CROSS_FIRE}) {
        red.directPowerup(special);
        EXPECT_EQ(playing(), 1);
    }
    red.playHint();
    red.playHint();
    // Asking for the hint twice still runs one ring, so the count is two: the special's look and
    // the ring.
    EXPECT_EQ(playing(), 2);
    // A special given meanwhile leaves the ring running; only the end of the hint takes it away.
    red.directPowerup(Special::TIME);
    EXPECT_EQ(playing(), 2);
    red.stopHint();
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(partsOf(), parts);
}

// A line crasher's picture is shrunk and dropped; its hint glow stays full size on the anchor, and its swell's glow
// follows the shivering picture, still at full size.
TEST_F(Specials, AShrunkSpecialGlowsAtFullSizeOnItsAnchor) {
    play({"r"});
    Gem& red = gem({0, 0});
    red.directPowerup(Special::LINE_CRASHER);
    // The picture is recognised by its scale of 0.8, so a change to that size has to be made here
    // too.
    const auto found = std::ranges::find_if(red.children(), [](const DisplayObject* child) {
        const auto* image = dynamic_cast<const Image*>(child);
        return image && image->visible && image->scaleX == 0.8;
    });
    ASSERT_NE(found, red.children().end());
    const DisplayObject* picture = *found;
    // Looked up anew at each use, because the glow is simply whichever child is drawn last at that
    // moment.
    const auto glow = [&] { return dynamic_cast<const Image*>(red.children().back()); };

    red.playHint();
    ASSERT_TRUE(glow());
    EXPECT_EQ(glow()->blendMode, BlendMode::ADD);
    EXPECT_EQ(glow()->scaleX, 1);
    EXPECT_EQ(glow()->scaleY, 1);
    EXPECT_EQ(glow()->position(), Point(0, 0));
    EXPECT_EQ(glow()->pivotY, picture->pivotY);
    red.stopHint();

    red.playSpecialExplodeEffect();
    // Part of the way through the swell, when the glow can be seen and the picture has begun to
    // shiver.
    game->wait(0.2);
    ASSERT_TRUE(glow());
    EXPECT_EQ(glow()->blendMode, BlendMode::ADD);
    EXPECT_EQ(glow()->scaleX, 1);
    EXPECT_EQ(glow()->position(), picture->position());
    EXPECT_GT(glow()->alpha, 0);
}

// A shake started just before a pause jitters on under the pause menu, and ends once the level has run its time.
TEST_F(Specials, TheBoardShakesOnEveryFrameUntilTheLevelHasRunItsTime) {
    play({"r"});
    Board& board = *playtest::runningBoard();
    // The 0.2 s count in the level's own time, which stands still during the pause. Ten frames
    // therefore pass without ending the shake, and the 0.3 s after the pause are enough to finish
    // it.
    board.startShakeTable(0.2);
    appBroadcast(events::ChapterState::PAUSE);
    std::set<std::pair<double, double>> offsets;
    for (int frame = 0; frame < 10; ++frame) {
        game->wait(FRAME_TIME);
        offsets.insert({board.layer.x, board.layer.y});
        EXPECT_LE(std::abs(board.layer.x), 3);
    }
    // Two frames may happen to share an offset, so more than half of the ten is asked for, not
    // all.
    EXPECT_GT(offsets.size(), 5U);

    appBroadcast(events::ChapterState::UNPAUSE);
    game->wait(0.3);
    EXPECT_EQ(board.layer.position(), Point(0, 0));
}

TEST_F(Specials, TheLastHurrahFiresEachOnce) {
    // The swap lines up three reds with the only move and wins. The four specials lie outside that
    // run and must each be heard exactly once, even where one reaches another: the time, the bomb
    // and the multiplier share column 6.
    play({"* . . . . . gt", "", ". . . . . . o", "", "", "", "g r r b r . bx"}, [](ChapterLevel& level) {
        level.moves = 1;
        level.getMainObjective()->type = GEM_RED.name;
        level.getMainObjective()->value = 3;
    });
    swap({4, 0}, {3, 0});
    waitForSummary();
    for (const Kind& kind : {HYPERSTAR, BONUS_BOMB, BONUS_TIME, BONUS_MULTIPLY})
        EXPECT_EQ(heard(kind), 1) << kind.name;
}

} // namespace
