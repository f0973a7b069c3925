// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace art {
namespace {

constexpr int CourtCodes[] = {11, 12, 13, 24, 25, 26, 37, 38, 39, 50, 51, 52};

struct Frame {
    int left, top, right, bottom;
};

// The court frame is the first black met going in from the card's outline, down the middle
// column and along the middle row; the card turned by half a circle gives the other two sides.
Frame frameOf(const CardPicture& pic) {
    Frame f{0, 0, 0, 0};
    for (f.top = 1; f.top < CardHeight / 2 && pic.at(CardWidth / 2, f.top) != Black; ++f.top) {
    }
    for (f.left = 1; f.left < CardWidth / 2 && pic.at(f.left, CardHeight / 2) != Black; ++f.left) {
    }
    f.right = CardWidth - 1 - f.left;
    f.bottom = CardHeight - 1 - f.top;
    return f;
}

const CardPicture& card(int code) {
    static const ArtSet set;
    return set.card(code);
}

TEST(CourtCardsTest, FigureKeepsAWhiteRowInsideItsBlackFrame) {
    for (const int code : CourtCodes) {
        const CardPicture& pic = card(code);
        const Frame f = frameOf(pic);
        ASSERT_LT(f.top, CardHeight / 2) << code;
        ASSERT_LT(f.left, CardWidth / 2) << code;
        for (int x = f.left; x <= f.right; ++x) {
            for (int y = f.top; y <= f.bottom; ++y) {
                const bool frame = x == f.left || x == f.right || y == f.top || y == f.bottom;
                const bool inside =
                    x == f.left + 1 || x == f.right - 1 || y == f.top + 1 || y == f.bottom - 1;
                if (frame) {
                    ASSERT_EQ(pic.at(x, y), Black) << code << " frame at " << x << "," << y;
                } else if (inside) {
                    ASSERT_EQ(pic.at(x, y), White)
                        << code << " touches the frame at " << x << "," << y;
                }
            }
        }
    }
}

// Black ink inside the frame, blind to every other colour: a figure recoloured for another suit
// keeps this mask, so two courts that share most of it are one drawing.
std::vector<bool> inkInsideFrame(const CardPicture& pic) {
    const Frame f = frameOf(pic);
    std::vector<bool> ink;
    for (int y = f.top + 1; y < f.bottom; ++y) {
        for (int x = f.left + 1; x < f.right; ++x) {
            ink.push_back(pic.at(x, y) == Black);
        }
    }
    return ink;
}

TEST(CourtCardsTest, NoTwoCourtsShareTheirOutline) {
    for (const int a : CourtCodes) {
        for (const int b : CourtCodes) {
            if (b <= a) {
                continue;
            }
            const std::vector<bool> inkA = inkInsideFrame(card(a));
            const std::vector<bool> inkB = inkInsideFrame(card(b));
            ASSERT_EQ(inkA.size(), inkB.size());
            int both = 0, either = 0;
            for (std::size_t i = 0; i < inkA.size(); ++i) {
                both += inkA[i] && inkB[i];
                either += inkA[i] || inkB[i];
            }
            // A recoloured figure with a new prop and pip keeps two thirds of its lines or more;
            // two drawings of their own share well under half.
            EXPECT_LT(5 * both, 3 * either)
                << a << " and " << b << " share " << both << " of " << either << " black pixels";
        }
    }
}

} // namespace
} // namespace art
