// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "clockrandom.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace gaps {
namespace {

TEST(ClockRandom, StaysInsideTheUnitInterval) {
    ClockRandom random;
    // Both extremes start at the opposite end of the interval, so the first draw replaces them.
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // With 100000 uniform draws, the chance that none falls below 0.001 is about e to the power of
    // -100, so a failure here points to a skewed source.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(ClockRandom, BackToBackReseedsGiveFreshSequences) {
    ClockRandom random;
    std::vector<std::vector<double>> sequences;
    for (int game = 0; game < 50; ++game) {
        // The reseeds follow one another with almost no time between them, so a seed that depended
        // on a coarse clock reading alone would repeat a sequence.
        random.reseed();
        std::vector<double> draws;
        for (int i = 0; i < 4; ++i) {
            draws.push_back(random.next());
        }
        for (const auto& earlier : sequences) {
            ASSERT_NE(earlier, draws) << "game " << game;
        }
        sequences.push_back(draws);
    }
}

} // namespace
} // namespace gaps
