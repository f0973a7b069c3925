// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "deals.h"
#include "rulestest.h"

// std
#include <algorithm>
#include <cmath>
#include <numeric>

namespace gaps::test {
namespace {

std::string withGaps(const Rows& deal) {
    std::string out = formatBoard(parseBoard(deal));
    for (const char suit : {'C', 'H', 'S', 'D'}) {
        out.replace(out.find(std::string{'A', suit}), 2, "__");
    }
    return out;
}

class NewGameTest : public RulesTest {};

TEST_F(NewGameTest, ShuffleDealsEveryValueOnceAndTurnsAcesIntoGaps) {
    SeededRandom seeded{7};
    Rules seededRules{state, view, seeded};
    seededRules.ShuffleDeck();
    std::vector<std::int16_t> cards(state.Deck.begin() + 1, state.Deck.end());
    std::sort(cards.begin(), cards.end());
    std::vector<std::int16_t> expected;
    for (std::int16_t c = 1; c <= 52; ++c) {
        if (c % 13 != 1) {
            expected.push_back(c);
        }
    }
    expected.insert(expected.end(), 4, Blank);
    EXPECT_EQ(cards, expected);
    EXPECT_EQ(state.Deck[0], 0);
    EXPECT_EQ(state.Changed[0], 0);
    EXPECT_TRUE(std::all_of(state.Changed.begin() + 1, state.Changed.end(),
                            [](std::uint8_t f) { return f == 1; }));
}

TEST_F(NewGameTest, ShuffleMapsTheEndsOfTheRangeAndRedrawsTakenValues) {
    random.values = {0.0, std::nextafter(1.0, 0.0), 0.0, 51.5 / 52.0};
    for (std::int16_t v = 2; v <= 51; ++v) {
        random.queueValue(v);
    }
    rules.ShuffleDeck();
    EXPECT_EQ(state.Deck[1], Blank); // r = 0 draws the ace of clubs
    EXPECT_EQ(state.Deck[2], 52);    // the largest r below 1 draws the king of diamonds
    EXPECT_EQ(state.Deck[3], 2);     // 1 and 52 were taken, so the draws went on
    EXPECT_TRUE(random.values.empty());
}

TEST_F(NewGameTest, ResetsTheGameDealsAndDrawsEveryCellOnce) {
    state.Attempts = 0;
    state.Holding = True;
    state.HeldCard = 5;
    state.HeldPos = 9;
    view.pointer = 5;
    random.queueDeal(OpenDeal);
    rules.NewGame();
    EXPECT_EQ(board(), withGaps(OpenDeal));
    EXPECT_EQ(state.Attempts, 2);
    EXPECT_EQ(state.Holding, 0);
    EXPECT_EQ(view.pointer, 0);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(view.dialogs.empty());
    EXPECT_TRUE(flagged().empty());
    std::vector<std::int16_t> drawnOnce(52);
    std::iota(drawnOnce.begin(), drawnOnce.end(), std::int16_t{1});
    EXPECT_EQ(view.pictureCalls, drawnOnce);
    for (std::int16_t p = 1; p <= 52; ++p) {
        EXPECT_EQ(view.screen[p], state.Deck[p]) << p;
    }
}

TEST_F(NewGameTest, HoldFromBeforeNewGameHasNoEffect) {
    random.queueDeal(OpenDeal);
    rules.NewGame();
    rules.ClickCard(16); // hold the three of hearts, which fits the gap at 15 ...
    random.queueDeal(OpenDeal);
    rules.NewGame();
    rules.ClickCard(15); // ... but after the new game a click on that gap moves nothing
    EXPECT_EQ(state.Holding, 0);
    EXPECT_EQ(board(), withGaps(OpenDeal));
    EXPECT_EQ(view.pointer, 0);
}

TEST_F(NewGameTest, StuckDealIsSettledInsideNewGame) {
    random.queueDeal(StuckDeal);
    view.answers = {Answer::Ok};
    // The reshuffle deals the unsettled cards back where they were, except that the ace of
    // clubs and the four of hearts swap.
    for (std::int16_t q : StuckDealUnkept) {
        q = q == 13 ? 15 : q == 15 ? 13 : q;
        random.queueValue(q);
    }
    rules.NewGame();
    ASSERT_EQ(view.dialogs.size(), 1U);
    EXPECT_EQ(view.dialogs[0].title, "SORRELGaps");
    EXPECT_EQ(state.Attempts, 1);
    EXPECT_EQ(board(), text({
                           "3C 2C 4C 5C 6C 7C 8C 9C TC JC QC KC 4H",
                           "2H __ 3H 5H 6H 7H 8H 9H TH JH QH KH XX",
                           "3S 2S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
                           "2D 3D 5D 4D 6D 7D 8D 9D TD JD QD KD XX",
                       }));
    EXPECT_TRUE(random.values.empty());
}

} // namespace
} // namespace gaps::test
