// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "rulestest.h"

// std
#include <algorithm>
#include <string>

namespace gaps::test {
namespace {

// Two of clubs at 1 with a gap behind it; the three of clubs waits at 30.
const Rows TwoAtOne = {
    "2C __ 4C 5C 6C 7C 8C 9C TC JC QC KC 2H",
    "__ 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2S",
    "5D 3S 4S 3C 6S 7S 8S 9S TS JS QS KS 2D",
    "__ 3D 4D 5S 6D 7D 8D 9D TD JD QD KD XX",
};

// A gap at 1; the two of clubs waits at 30.
const Rows GapAtOne = {
    "__ 3C 4C 5C 6C 7C 8C 9C TC JC QC KC 2H",
    "__ 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2S",
    "5D 3S 4S 2C 6S 7S 8S 9S TS JS QS KS 2D",
    "__ 3D 4D 5S 6D 7D 8D 9D TD JD QD KD XX",
};

// A gap at 14 behind the five of clubs at the end of row 1.
const Rows GapAtRowWrap = {
    "3C 4C 2D 7C 8C 9C TC JC QC KC 2H 3H 5C",
    "__ 4H 5H 6H 7H 8H 9H TH JH QH KH 2S 3S",
    "4S 5S 6S 7S 8S 9S TS JS QS KS 2C __ 6C",
    "3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX XX",
};

// One pair of clicks: the first at from picks a card up, the second at to tries to put it down.
// Positions run from 1 to 52 along the rows, so row 3, column 4 is 2 * 13 + 4 = 30. The board is
// held by pointer, so it must outlive the case; the constants above do.
struct MoveCase {
    const char* name;
    const Rows* board;
    std::int16_t from;
    std::int16_t to;
    bool moves;
};

// Test names say enough; gtest would print the bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickCardMoveTest : public RulesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ClickCardMoveTest, PutsDownOnlyWhereTheCardFits) {
    const MoveCase& c = GetParam();
    setBoard(*c.board);
    // A copy, because the clicks change state.Deck itself and the expected board is built from the
    // old one.
    const Codes before = state.Deck;
    const std::int16_t card = before[c.from];
    rules.ClickCard(c.from);
    // The flag is compared with the exact constant True, so another nonzero value would fail here
    // even though it also means that something is held.
    EXPECT_EQ(state.Holding, True);
    EXPECT_EQ(view.pointer, card);
    rules.ClickCard(c.to);
    // The second click ends the hold whether or not the card fits: a refused card goes back
    // without a dialog, and the pointer is reset to 0 in both cases.
    EXPECT_EQ(state.Holding, 0);
    EXPECT_EQ(view.pointer, 0);
    EXPECT_TRUE(view.dialogs.empty());
    if (c.moves) {
        Codes expected = before;
        // A move touches two cells. For 30 to 2 on TwoAtOne, position 2 receives code 3, the three
        // of clubs, and position 30 becomes an open gap; a change to another cell would show up in
        // the comparison.
        expected[c.to] = card;
        expected[c.from] = Blank;
        EXPECT_EQ(board(), formatBoard(expected));
        EXPECT_EQ(view.screen[c.to], card);
        EXPECT_EQ(view.screen[c.from], Blank);
        // Pictures are redrawn in ascending position, not in click order, and once per changed
        // cell: a move from 39 to 14 must give {14, 39}.
        EXPECT_EQ(view.pictureCalls,
                  (std::vector<std::int16_t>{std::min(c.from, c.to), std::max(c.from, c.to)}));
        EXPECT_TRUE(flagged().empty());
    } else {
        EXPECT_EQ(board(), formatBoard(before));
        EXPECT_TRUE(view.pictureCalls.empty());
        // The pick-up's flag waits for the next redraw.
        EXPECT_EQ(flagged(), (std::vector<std::int16_t>{c.from}));
    }
}

// Position 14 is a first column whose predecessor is position 13, the five of clubs in
// GapAtRowWrap. It therefore takes the six of clubs from 39 or a two such as the two of diamonds
// from 3, but not the seven of hearts from 18. Position 1 has no predecessor, so there only a two
// fits. Position 51 is a blocked gap and 13 holds a card; both refuse even a card that is held
// correctly.
INSTANTIATE_TEST_SUITE_P(
    Moves, ClickCardMoveTest,
    ::testing::Values(MoveCase{"NextCardBehindItsPredecessor", &TwoAtOne, 30, 2, true},
                      MoveCase{"OtherSuitDoesNotFit", &TwoAtOne, 15, 2, false},
                      MoveCase{"TwoIntoPositionOne", &GapAtOne, 30, 1, true},
                      MoveCase{"OnlyATwoFitsPositionOne", &GapAtOne, 2, 1, false},
                      MoveCase{"FirstColumnFollowsRowAbove", &GapAtRowWrap, 39, 14, true},
                      MoveCase{"AnyTwoIntoFirstColumn", &GapAtRowWrap, 3, 14, true},
                      MoveCase{"FirstColumnRefusesOthers", &GapAtRowWrap, 18, 14, false},
                      MoveCase{"ThreeBehindTwoAcrossBoard", &GapAtRowWrap, 1, 38, true},
                      MoveCase{"CardIntoBlockedGapDropsBack", &GapAtRowWrap, 39, 51, false},
                      MoveCase{"CardOntoCardDropsBack", &GapAtRowWrap, 39, 13, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ClickCardTest : public RulesTest {};

// Checked in every build type: no click reads or writes past the deck.
TEST_F(ClickCardTest, APositionOffTheBoardStops) {
    setBoard(TwoAtOne);
    // The values lie on both sides of the range 1 to 52, including its nearest neighbours 0 and
    // 53. Element 0 of the deck exists but is no cell of the board, so 0 must be refused too.
    for (const std::int16_t index : {-1, 0, 53, 1000}) {
        // The death test runs the click in a child process, so the loop goes on to the next index
        // with its own state untouched.
        EXPECT_DEATH(rules.ClickCard(index),
                     "no position " + std::to_string(index) + " on the board")
            << index;
    }
}

TEST_F(ClickCardTest, GapClickWithNothingHeldChangesNothing) {
    setBoard(TwoAtOne);
    rules.ClickCard(2);
    EXPECT_EQ(state.Holding, 0);
    EXPECT_TRUE(view.pointerCalls.empty());
    EXPECT_TRUE(flagged().empty());
    // A click on a card right afterwards must still pick it up, which shows that the click on the
    // gap left no half-begun hold behind.
    rules.ClickCard(30);
    EXPECT_EQ(state.Holding, True);
    EXPECT_EQ(state.HeldCard, 3);
    EXPECT_EQ(state.HeldPos, 30);
    EXPECT_EQ(flagged(), (std::vector<std::int16_t>{30}));
}

TEST_F(ClickCardTest, OwnCellReleasesThenPicksUpAgain) {
    setBoard(TwoAtOne);
    rules.ClickCard(30);
    // The second click on the same cell only releases the card; it takes a third to hold it again.
    // That gives the pointer sequence 3, 0, 3, with the board unchanged throughout.
    rules.ClickCard(30);
    EXPECT_EQ(state.Holding, 0);
    EXPECT_EQ(view.pointer, 0);
    rules.ClickCard(30);
    EXPECT_EQ(state.Holding, True);
    EXPECT_EQ(view.pointerCalls, (std::vector<std::int16_t>{3, 0, 3}));
    EXPECT_EQ(board(), text(TwoAtOne));
}

TEST_F(ClickCardTest, MovingAKingAwayReopensTheGapsBehindIt) {
    setBoard({
        "2C 3C 4C 5C KC XX XX 6C 7C 8C 9C TC JC",
        "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH QC",
        "__ 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
        "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX",
    });
    rules.ClickCard(5);
    rules.ClickCard(27); // the king follows the queen at the end of row 2
    EXPECT_EQ(board(), text({
                           "2C 3C 4C 5C __ __ __ 6C 7C 8C 9C TC JC",
                           "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH QC",
                           "KC 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
                           "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX",
                       }));
    // Besides the two cells of the move, 6 and 7 are redrawn: they were blocked behind the king at
    // 5 and turn into open gaps once it has left.
    EXPECT_EQ(view.pictureCalls, (std::vector<std::int16_t>{5, 6, 7, 27}));
}

} // namespace
} // namespace gaps::test
