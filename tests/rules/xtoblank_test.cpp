// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "rulestest.h"

namespace gaps::test {
namespace {

// No kings and no gaps: rows that only fill the board around the row under test.
constexpr std::string_view Quiet = "QS QS QS QS QS QS QS QS QS QS QS QS QS";

// One run of XToBlank: the board before and after, and the positions whose flag must be set, in
// ascending order because flagged() collects them that way. A flagged cell need not have changed
// its content.
struct MarkCase {
    const char* name;
    Rows before;
    Rows after;
    std::vector<std::int16_t> changed;
};

// Test names say enough; gtest would print the bytes.
void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class XToBlankTest : public RulesTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(XToBlankTest, MarksAndReopens) {
    const MarkCase& c = GetParam();
    // Setting the board also clears the flags, so those seen afterwards come from this one pass.
    setBoard(c.before);
    rules.XToBlank();
    EXPECT_EQ(board(), text(c.after));
    EXPECT_EQ(flagged(), c.changed);
    // Element 0 lies outside the printed board, so the comparison of the texts would miss a write
    // to it.
    EXPECT_EQ(state.Deck[0], 0);
}

// A gap is blocked behind a king or behind another blocked gap, and the result for one cell counts
// for the next: with a king at 5, the gap at 6 is blocked first and then 7 behind it. A
// first-column gap stays open since a two can go there, but is flagged when a king or blocked gap
// precedes it. In the last case 39 is blocked behind the king at 38, 40 reopens as a first column,
// and 41 reopens because 40 before it is now open.
INSTANTIATE_TEST_SUITE_P(
    Gaps, XToBlankTest,
    ::testing::Values(MarkCase{"RunBehindKingBlocked",
                               {"2C 3C 4C 5C KH __ __ 8C 9C TC JC QC 2D", Quiet, Quiet, Quiet},
                               {"2C 3C 4C 5C KH XX XX 8C 9C TC JC QC 2D", Quiet, Quiet, Quiet},
                               {6, 7}},
                      MarkCase{"KingMovedAwayReopensRun",
                               {"2C 3C 4C 5C __ XX XX 8C 9C TC JC QC 2D", Quiet, Quiet, Quiet},
                               {"2C 3C 4C 5C __ __ __ 8C 9C TC JC QC 2D", Quiet, Quiet, Quiet},
                               {6, 7}},
                      MarkCase{"FirstColumnBehindKingStaysOpenButFlagged",
                               {"2C 3C 4C 5C 6C 7C 8C 9C TC JC QC 2D KC",
                                "__ 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2H", Quiet, Quiet},
                               {"2C 3C 4C 5C 6C 7C 8C 9C TC JC QC 2D KC",
                                "__ 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2H", Quiet, Quiet},
                               {14}},
                      MarkCase{"PositionOneNeverExamined",
                               {"__ 3C 4C 5C 6C 7C 8C 9C TC JC QC 2D 2C", Quiet, Quiet,
                                "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH QD KD"},
                               {"__ 3C 4C 5C 6C 7C 8C 9C TC JC QC 2D 2C", Quiet, Quiet,
                                "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH QD KD"},
                               {}},
                      MarkCase{"GapsBehindQueenStayOpen",
                               {Quiet, "2H 3H 4H 5H 6H QH __ __ 9H TH JH 2D 3D", Quiet, Quiet},
                               {Quiet, "2H 3H 4H 5H 6H QH __ __ 9H TH JH 2D 3D", Quiet, Quiet},
                               {}},
                      MarkCase{"RunAcrossRowEndReopensAtFirstColumn",
                               {"2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC __",
                                "__ __ 4H 5H 6H 7H 8H 9H TH JH QH 2D 3D", Quiet, Quiet},
                               {"2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC XX",
                                "__ __ 4H 5H 6H 7H 8H 9H TH JH QH 2D 3D", Quiet, Quiet},
                               {13, 14}},
                      MarkCase{"StaleXBehindOpenGapReopensAtRowStart",
                               {Quiet, Quiet, "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS __",
                                "XX XX 4D 5D 6D 7D 8D 9D TD JD QD 2D 3D"},
                               {Quiet, Quiet, "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
                                "__ __ 4D 5D 6D 7D 8D 9D TD JD QD 2D 3D"},
                               {39, 40, 41}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first pass blocks 13, 26 and 51, the gaps behind kings. The second finds them settled and
// leaves them unflagged, but 14 is a first-column gap behind the blocked 13 and is flagged again
// although its content stays the same.
TEST_F(XToBlankTest, SecondPassOnlyReflagsFirstColumnGapsBehindKingOrX) {
    setBoard({"2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC __", "__ 3H 4H 5H 6H 7H 8H 9H TH JH QH KH __",
              "2H 3S 4S 5S 6S 7S 8S 9S TS JS QS KS 2S", "3D 4D 5D 6D 7D 8D 9D TD JD QD KD __ 2D"});
    rules.XToBlank();
    const std::string once = board();
    // Without this reset, the flags of the first pass would mix with those of the second.
    state.Changed = {};
    rules.XToBlank();
    EXPECT_EQ(board(), once);
    EXPECT_EQ(flagged(), (std::vector<std::int16_t>{14}));
}

} // namespace
} // namespace gaps::test
