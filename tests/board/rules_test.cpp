#include "board/board_drawing.h"
#include "board/rules/first_board.h"
#include "board/rules/moves.h"
#include "board/rules/refill.h"
#include "board/rules/runs.h"
#include "engine/random.h"
#include "platform/random.h"
#include "support/engine_test.h"

#include <climits>

using drawing::layoutOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BoardRules : public EngineTest {};

// Plans a refill in which every new gem is red, so a new gem can be told by its kind and by having
// no cell it came from.
Grid<Arrival> refill(const Layout& layout) {
    return planRefill(layout, [](auto) { return GemIds::RED; });
}

TEST_F(BoardRules, RunsAreOfLikeGemsAtRestRowsFirst) {
    Layout layout = layoutOf({"g . . . . . .", //
                              "g . 1 3 1 1 .", //
                              "g O O O * * *"});
    // Dice of different faces are alike, so 1 3 1 1 is one run of four, while three rocks or three
    // hyper stars in a row are none. The type is written ::Run because testing::Test has a member
    // of that name.
    EXPECT_THAT(findRuns(layout), ElementsAre(::Run{{2, 1}, Axis::ROW, 4}, ::Run{{0, 0}, Axis::COLUMN, 3}));

    layout[{0, 1}].ready = layout[{2, 1}].ready = false;
    EXPECT_THAT(findRuns(layout), ElementsAre(::Run{{3, 1}, Axis::ROW, 3}));
}

TEST_F(BoardRules, JudgesSwaps) {
    // Each case swaps the first two cells of the bottom row. "r b r r" becomes b r r r, a run,
    // while "r b r b" becomes b r r b, which has only two alike. "r O r r" would line up three
    // reds, but a rock cannot be swapped.
    const std::pair<const char*, SwapKind> cases[] = {{"r b r r", SwapKind::MAKES_RUN},
                                                      {"r b r b", SwapKind::REFUSED},
                                                      {"r O r r", SwapKind::REFUSED},
                                                      {"o b", SwapKind::SETS_OFF_BOMB},
                                                      {"o O", SwapKind::REFUSED},
                                                      {"* ?", SwapKind::REFUSED},
                                                      {"bx *", SwapKind::HYPER_STAR},
                                                      {"r- bx", SwapKind::REFUSED},
                                                      {"rt o", SwapKind::SETS_OFF_BOMB},
                                                      {"r- b-", SwapKind::LINE_CRASHERS},
                                                      {"o b-", SwapKind::LINE_CRASHER_AND_BOMB}};
    for (const auto& [row, kind] : cases)
        EXPECT_EQ(checkSwap(layoutOf({row}), {{0, 0}, {1, 0}}), kind) << row;
}

TEST_F(BoardRules, TheSearchFindsExactlyTheSwapsThatAreAccepted) {
    EXPECT_THAT(findPossibleMoves(layoutOf({})), IsEmpty());
    // The bomb in the corner has only rocks for neighbours, and a bomb does not swap with a rock.
    EXPECT_THAT(findPossibleMoves(layoutOf({"O .", "o O"})), IsEmpty());
    // The pair lies in the last two cells of the top row, where a search that stops short of the
    // edge would miss it.
    EXPECT_THAT(findPossibleMoves(layoutOf({". . . . . r- b+", "", "", "", "", "", ""})),
                ElementsAre(Move{{5, 6}, {6, 6}}));

    Layout chained = layoutOf({"r b r r"});
    chained[{1, 0}].locked = true;
    EXPECT_THAT(findPossibleMoves(chained), IsEmpty());

    // A chained gem can be a star's partner, as long as the star is the one selected.
    chained = layoutOf({"X X X", "b * X"});
    chained[{0, 0}].locked = true;
    // Blocks shut off the star's other sides, leaving the chained gem as its only partner. A move
    // names the selected cell first, so the same swap begun from the chained gem must not be
    // listed.
    EXPECT_THAT(findPossibleMoves(chained), ElementsAre(Move{{1, 0}, {0, 0}}));
}

TEST_F(BoardRules, GemsFallPastHoles) {
    const Grid<Arrival> arrivals = refill(layoutOf({"b", "_", "?", "g"}));
    EXPECT_EQ((arrivals[{0, 1}].from), (Cell{0, 3}));
    EXPECT_EQ((arrivals[{0, 2}].from), (Cell{0, 2}));
    EXPECT_EQ((arrivals[{0, 6}].newKind), GemIds::RED);
}

TEST_F(BoardRules, AGapUnderABlockIsFilledFromTheSide) {
    const Grid<Arrival> arrivals = refill(layoutOf({"b X", ". g", ". ?"}));
    // The green drops into the gap and leaves its own cell empty under the block. Nothing can fall
    // straight into that one, so the blue slides over from column 0, which is then one gem short
    // and gets a new one at the top.
    EXPECT_EQ((arrivals[{1, 0}].from), (Cell{1, 1}));
    EXPECT_EQ((arrivals[{1, 1}].from), (Cell{0, 2}));
    EXPECT_THAT((arrivals[{1, 1}].sideSteps), ElementsAre(SideStep{1, 3}));
    EXPECT_EQ((arrivals[{1, 3}].from), (Cell{1, 3}));
    EXPECT_FALSE((arrivals[{0, 6}].from));
}

TEST_F(BoardRules, AGapThatNoGemReachesStaysEmpty) {
    // The first roof closes the whole width. The second has a block right above the gap and holes
    // on either side of it, which are themselves covered by blocks, so nothing can come in at a
    // slant.
    for (const char* roof : {"W W W W W W W", "_ X _"}) {
        const Arrival gap = refill(layoutOf({"X X X X", roof, ". ?"}))[{1, 0}];
        EXPECT_FALSE(gap.from) << roof;
        EXPECT_EQ(gap.newKind, GemIds::EMPTY) << roof;
        // Made once by each of the two passes.
        EXPECT_EQ(gap.made, 1) << roof;
    }
}

// Every column is topped up before any gem slides, so the gem that a slide makes room for comes later.
TEST_F(BoardRules, NewGemsAreMadeColumnsFirstThenSlides) {
    const Grid<Arrival> arrivals = refill(layoutOf({"b X", ". g", ". ? . ?"}));
    EXPECT_EQ((arrivals[{3, 6}].made), 0);
    EXPECT_EQ((arrivals[{0, 6}].made), 1);
    EXPECT_THAT((arrivals[{1, 1}].sideSteps), ElementsAre(SideStep{1, 3}));
}

TEST_F(BoardRules, NoRefillLosesAGemOrMovesWhatIsFixed) {
    using namespace GemIds;
    for (int round = 0; round < 2000; ++round) {
        Layout layout;
        for (Piece& piece : layout) {
            // Repeated entries serve as weights: four cells in ten are blue and two in ten are
            // empty.
            piece.kind = randomPick(std::array{BLUE, BLUE, BLUE, BLUE, EMPTY, EMPTY, ROCK, WALL, BLOCK, HOLE});
            piece.locked = piece.kind == BLUE && randomChance(0.1);
        }
        const Grid<Arrival> arrivals = refill(layout);
        Grid<int> uses;
        for (Cell cell : ALL_CELLS) {
            const std::optional<Cell>& from = arrivals[cell].from;
            if (layout[cell].stopsFall() || layout[cell].kind == HOLE) {
                // Whatever is fixed, and every hole, must be its own origin.
                ASSERT_EQ(from, cell);
            }
            if (from) {
                ASSERT_LE(cell.line, from->line);
                ++uses[*from];
            }
        }
        for (Cell cell : ALL_CELLS)
            ASSERT_EQ(uses[cell], layout[cell].kind != EMPTY);
    }
}

MATCHER_P2(Weighs, kind, odds, "") {
    return arg.kind == kind && arg.odds == odds;
}

TEST_F(BoardRules, PickListsFollowTheOdds) {
    using namespace GemIds;
    const SpawnOdds odds{{{"blue", 2}, {"dice_3", 1}, {"red", -1}, {"bonus", 1, "oz"}, {"bonus", 1}}};
    const PickList picks = PickList::ordinary(odds);
    // An ordinary list leaves out the negative odds and both bonus rows. The bonus game's list
    // turns those rows into gems, OZ where the row names it and DICE_1 where it names nothing, and
    // leaves out the ordinary dice.
    EXPECT_THAT(picks.entries(), ElementsAre(Weighs(BLUE, 2), Weighs(DICE_3, 1)));
    EXPECT_THAT(PickList::forBonusGame(odds).entries(), ElementsAre(Weighs(BLUE, 2), Weighs(OZ, 1), Weighs(DICE_1, 1)));

    for (int draw = 0; draw < 20; ++draw) {
        // Avoiding DICE rules out DICE_3 as well, so only blue remains.
        EXPECT_EQ(picks.draw(std::array{DICE}), BLUE);
        // Where every entry is unwanted, the whole list is drawn from, by its odds, as if nothing were.
        const platform::Random before = machine.random();
        const GemKind drawn = picks.draw(std::array{DICE, BLUE});
        // Both draws start from the same state of the generator, so they can differ only if the
        // unwanted kinds still had a say.
        machine.random() = before;
        EXPECT_EQ(drawn, picks.draw());
    }
}

// A seed's games stay as they were when each row was entered as often as its odds said.
TEST_F(BoardRules, DrawsAreThoseOfAListWithARowForEveryChance) {
    using namespace GemIds;
    const SpawnOdds odds{{{"blue", 12}, {"dice_1", 15}, {"dice_3", 5}, {"red", 12}, {"twister", 10}, {"green", 3}}};
    // The plain form of the weights: a row with odds of 12 is entered 12 times, 57 entries in all
    // and 37 without dice. Index 30 falls on "dice_3" in the full list and on "twister" in the
    // shorter one.
    std::vector<GemKind> spelledOut;
    for (const GemOdd& row : odds.gems)
        spelledOut.insert(spelledOut.end(), row.odds, getGemId(row.type));
    std::vector<GemKind> withoutDice = spelledOut;
    std::erase_if(withoutDice, [](GemKind kind) { return checkKind(kind) == DICE; });

    const PickList picks = PickList::ordinary(odds);
    for (uint64_t seed = 0; seed < 200; ++seed) {
        machine.random() = platform::Random(seed);
        const GemKind expected = spelledOut[randomIndex(spelledOut.size())];
        const GemKind avoiding = withoutDice[randomIndex(withoutDice.size())];
        // The second draw continues from where the first left the generator, so each draw must
        // also use up as much randomness as a plain randomIndex() does.
        machine.random() = platform::Random(seed);
        ASSERT_EQ(picks.draw(), expected);
        ASSERT_EQ(picks.draw(std::array{DICE}), avoiding);
    }
}

// Odds as large as a level file can write cost no more than any others.
TEST_F(BoardRules, HugeOddsAreWeighedWithoutAnEntryForEachChance) {
    using namespace GemIds;
    const PickList picks = PickList::ordinary({{{"blue", INT_MAX}, {"red", INT_MAX}, {"green", 1}}});
    // Blue alone takes up the whole range of an int, so the rows after it get no entry.
    EXPECT_THAT(picks.entries(), ElementsAre(Weighs(BLUE, INT_MAX)));
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(picks.draw(), BLUE);
}

TEST_F(BoardRules, TheFirstBoardHoldsNoRun) {
    const PickList picks = PickList::ordinary({{{"blue", 1}, {"red", 1}, {"dice_1", 1}, {"dice_3", 1}}});
    for (int round = 0; round < 50; ++round) {
        const Grid<StartCell> cells = generateFirstTable(std::nullopt, picks);
        Layout layout;
        // checkKind() makes both dice one kind, so a mixed row of three dice counts as a run too.
        // That leaves three kinds in effect, few enough for runs to be common if nothing prevented
        // them.
        for (Cell cell : ALL_CELLS)
            layout[cell].kind = GemIds::checkKind(cells[cell].kind);
        ASSERT_THAT(findRuns(layout), IsEmpty());
    }
}

} // namespace
