// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "deals.h"
#include "messages.h"
#include "rulestest.h"

// std
#include <numeric>

namespace gaps::test {
namespace {

// Stuck: all four gaps behind kings. Row 1 starts with a run broken by the queen of hearts.
const Rows StuckBoard = {
    "2S 3S QH 5S 4S 6S 7S 8S 9S TS JS KS XX",
    "3H 2H 4H 5H 6H 7H 8H 9H TH JH KH XX QS",
    "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC XX",
    "2D 3D 4D 5D 6D 7D 8D 9D TD JD KD XX QD",
};

// The number is the allowance left after the current stalemate has been charged: a game at 2
// attempts shows 1 here, in the singular.
const std::string StalemateOne = "No moves are possible.\r\nYou have 1 attempt remaining...";
const std::string GameOver = "No moves are possible.\r\nYou have lost this game.\r\r\nGAME OVER"
                             "\r\r\nWould you like to play another game?";
const std::string Win = "YOU HAVE WON!\r\r\nWould you like to play another game?";

// Each test queues the player's answers and the random draws before it calls the rules, because
// dialogs, reshuffle and a following new deal all run inside that one call.
class CheckDeckTest : public RulesTest {
protected:
    // The reshuffle draws old positions for the unkept new ones, in order; here each comes back
    // to its own place except for the given swaps.
    void queueReshuffle(const std::vector<std::int16_t>& unkept,
                        const std::vector<std::pair<std::int16_t, std::int16_t>>& swaps) {
        // Each position is taken by value, so swapping leaves the caller's list alone. With the
        // swap {3, 13}, new position 3 draws old position 13 and new position 13 draws old 3; a
        // position in no swap draws itself.
        for (std::int16_t p : unkept) {
            for (const auto& [a, b] : swaps) {
                p = p == a ? b : p == b ? a : p;
            }
            random.queueValue(p);
        }
    }
    // Positions not kept when StuckBoard is reshuffled.
    static std::vector<std::int16_t> stuckBoardUnkept() {
        // Positions count 1 to 52 in reading order, 13 to a row. In row 1 the twos and threes at 1
        // and 2 stay, and so does the five of spades at 4, although the queen at 3 before it does
        // not.
        std::vector<std::int16_t> out{3};
        // The rest of row 1 and all of row 2 are redrawn: row 2 starts with a three, so nothing in
        // it is settled.
        for (std::int16_t p = 5; p <= 26; ++p) {
            out.push_back(p);
        }
        // Row 3 is complete up to its king at 38, so only its gap at 39 is redrawn. Row 4 keeps 40
        // to 49, the two to the jack; the king at 50, the gap at 51 and the queen at 52 are not
        // settled.
        out.insert(out.end(), {39, 50, 51, 52});
        return out;
    }
};

// Three gaps are behind kings, but the one at position 38 follows the queen of clubs and can still
// take the king beside it. One open gap is enough to leave the allowance untouched.
TEST_F(CheckDeckTest, FewerThanFourBlockedGapsIsNoStalemate) {
    setBoard({
        "2S 3S QH 5S 4S 6S 7S 8S 9S TS JS KS XX",
        "3H 2H 4H 5H 6H 7H 8H 9H TH JH KH XX QS",
        "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC __ KC",
        "2D 3D 4D 5D 6D 7D 8D 9D TD JD KD XX QD",
    });
    state.Attempts = 2;
    rules.CheckDeck();
    EXPECT_EQ(state.Attempts, 2);
    EXPECT_TRUE(view.dialogs.empty());
}

TEST_F(CheckDeckTest, FirstStalemateShowsTheDialogAndReshufflesKeepingSettledCards) {
    setShownBoard(StuckBoard);
    state.Attempts = 2;
    view.answers = {Answer::Ok};
    random.queueValue(1); // a kept position is taken: drawn again
    // The swap brings the gap from 13 to 3, behind the three of spades, where it is open. Without
    // it the reshuffled board would be stuck again and a second dialog would follow.
    queueReshuffle(stuckBoardUnkept(), {{3, 13}});
    rules.CheckDeck();

    ASSERT_EQ(view.dialogs.size(), 1U);
    const ShownDialog& d = view.dialogs[0];
    EXPECT_EQ(d.text, StalemateOne);
    EXPECT_EQ(d.title, "SORRELGaps");
    EXPECT_EQ(d.buttons, Buttons::Ok);
    EXPECT_EQ(d.kind, MessageKind::Information);
    EXPECT_EQ(d.screen, parseBoard(StuckBoard)); // the crossed gaps stay in view meanwhile
    EXPECT_EQ(state.Attempts, 1);
    EXPECT_EQ(board(), text({
                           "2S 3S __ 5S 4S 6S 7S 8S 9S TS JS KS QH",
                           "3H 2H 4H 5H 6H 7H 8H 9H TH JH KH XX QS",
                           "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC XX",
                           "2D 3D 4D 5D 6D 7D 8D 9D TD JD KD XX QD",
                       }));
    // Every queued draw was used: the rejected 1 and then one for each of the 27 unkept positions.
    EXPECT_TRUE(random.values.empty());
    std::vector<std::int16_t> all(52);
    std::iota(all.begin(), all.end(), std::int16_t{1});
    // The whole board is drawn again, kept cards included, each cell once and in reading order.
    EXPECT_EQ(view.pictureCalls, all);
    EXPECT_EQ(view.screen, state.Deck);
}

TEST_F(CheckDeckTest, ReshuffleThatIsStuckAtOnceLosesWithoutAMove) {
    setShownBoard(StuckBoard);
    state.Attempts = 2;
    view.answers = {Answer::Ok, Answer::No};
    // With no swaps every card returns to its own place, so the same stuck board comes back. The
    // check after the reshuffle takes the allowance from 1 to 0 within the same call.
    queueReshuffle(stuckBoardUnkept(), {});
    EXPECT_THROW(rules.CheckDeck(), QuitCalled);
    ASSERT_EQ(view.dialogs.size(), 2U);
    EXPECT_EQ(view.dialogs[0].title, "SORRELGaps");
    EXPECT_EQ(view.dialogs[1].title, "Game Over");
    EXPECT_EQ(state.Attempts, 0);
}

TEST_F(CheckDeckTest, SecondStalemateIsGameOverWithoutReshuffle) {
    setShownBoard(StuckBoard);
    state.Attempts = 1;
    view.answers = {Answer::No};
    // Answering No quits, which surfaces here as an exception, so the state is examined after the
    // call was cut short.
    EXPECT_THROW(rules.CheckDeck(), QuitCalled);
    ASSERT_EQ(view.dialogs.size(), 1U);
    const ShownDialog& d = view.dialogs[0];
    EXPECT_EQ(d.text, GameOver);
    EXPECT_EQ(d.title, "Game Over");
    EXPECT_EQ(d.buttons, Buttons::YesNo);
    EXPECT_EQ(d.kind, MessageKind::Critical);
    EXPECT_EQ(state.Attempts, 0);
    // The aces are back in the crossed cells, in reading order; nothing was dealt.
    EXPECT_EQ(state.Deck[13], 1);
    EXPECT_EQ(state.Deck[25], 14);
    EXPECT_EQ(state.Deck[39], 27);
    EXPECT_EQ(state.Deck[51], 40);
    EXPECT_TRUE(view.pictureCalls.empty());
    EXPECT_TRUE(view.quitCalled);
}

TEST_F(CheckDeckTest, GameOverYesDealsANewGame) {
    setShownBoard(StuckBoard);
    state.Attempts = 1;
    view.answers = {Answer::Yes};
    random.queueDeal(OpenDeal);
    // Yes returns normally, with the new game already dealt, the allowance back at 2 and the
    // random source reseeded once.
    rules.CheckDeck();
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(state.Attempts, 2);
    EXPECT_EQ(state.Deck[1], Blank);
    EXPECT_EQ(state.Deck[2], 2);
    EXPECT_EQ(view.screen, state.Deck);
}

TEST_F(CheckDeckTest, MoveThatFinishesTheBoardWins) {
    setShownBoard({
        "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC __ KC",
        "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH XX",
        "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
        "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX",
    });
    state.Attempts = 2;
    view.answers = {Answer::Yes};
    random.queueDeal(OpenDeal);
    // The first click picks up the king of clubs at 13; the second puts it into the gap at 12,
    // behind its queen. The gap left at 13 is then behind a king like the other three, so the win
    // has to be told apart from a stalemate.
    rules.ClickCard(13);
    rules.ClickCard(12);
    ASSERT_EQ(view.dialogs.size(), 1U);
    const ShownDialog& d = view.dialogs[0];
    EXPECT_EQ(d.text, Win);
    EXPECT_EQ(d.title, "Congratulations!");
    EXPECT_EQ(d.buttons, Buttons::YesNo);
    EXPECT_EQ(d.kind, MessageKind::Exclamation);
    // The dialog opens only after the moved king is on the screen, and before the next deal
    // replaces the board.
    EXPECT_EQ(d.screen, parseBoard(FinishedBoard));
    // Yes started the next game inside the move.
    EXPECT_EQ(state.Attempts, 2);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(view.screen, state.Deck);
}

struct VerdictCase {
    // Also the suffix of the generated test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    Rows board;
    bool wins;
};

// Test names say enough; gtest would print the bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface is added here, not in the base fixture, so that the plain tests of
// CheckDeckTest need no parameter.
class WinTest : public CheckDeckTest, public ::testing::WithParamInterface<VerdictCase> {};

// On the last allowance, so that a stuck board that is no win ends the game at once.
TEST_P(WinTest, OnlyRowsRunningTwoToKingWin) {
    setShownBoard(GetParam().board);
    state.Attempts = 1;
    view.answers = {Answer::No};
    EXPECT_THROW(rules.CheckDeck(), QuitCalled);
    ASSERT_EQ(view.dialogs.size(), 1U);
    EXPECT_EQ(view.dialogs[0].title, GetParam().wins ? "Congratulations!" : "Game Over");
    // A win uses up an attempt too: the count reaches 0 in both outcomes, yet a finished board on
    // the last attempt is still a win.
    EXPECT_EQ(state.Attempts, 0);
}

// All four boards have every gap behind a king in column 13, so each gets as far as the verdict
// and only the order of cards within the rows decides it.
INSTANTIATE_TEST_SUITE_P(
    Boards, WinTest,
    ::testing::Values(VerdictCase{"SuitsInOrder", FinishedBoard, true},
                      VerdictCase{"SuitsInAnotherOrder",
                                  {
                                      "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX",
                                      "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH XX",
                                      "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
                                      "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC XX",
                                  },
                                  true},
                      // Row sums of a finished board, but rows of mixed suits.
                      VerdictCase{"MixedSuitsWithSuitTotals",
                                  {
                                      "2C 3C 4C 5C 6C 7C 8C 9C TD JD QD KD XX",
                                      "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH XX",
                                      "TC JC QC 2D 3D 4D 5D 6D 7D 8D 9D KC XX",
                                      "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
                                  },
                                  false},
                      // One suit per row, king in column 12, but one row out of order.
                      VerdictCase{"SuitOutOfOrder",
                                  {
                                      "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC XX",
                                      "2H 4H 3H 5H 6H 7H 8H 9H TH JH QH KH XX",
                                      "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
                                      "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX",
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StalemateText, FormsForEveryAllowance) {
    EXPECT_EQ(stalemateText(1), StalemateOne);
    EXPECT_EQ(stalemateText(2), "No moves are possible.\r\nYou have 2 attempts remaining...");
    EXPECT_EQ(stalemateText(98), "No moves are possible.\r\nYou have 98 attempts remaining...");
    // A negative allowance, -1, stands for unlimited attempts and gets words in place of a number.
    EXPECT_EQ(stalemateText(-1),
              "No moves are possible.\r\nYou have unlimited attempts remaining...");
}

} // namespace
} // namespace gaps::test
