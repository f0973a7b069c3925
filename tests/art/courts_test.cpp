// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"
#include "courts.h"

// std
#include <gtest/gtest.h>
#include <string>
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

// The light and the dark tone of one hue are one cloth, a fold or a shadow in it; a face and its
// silver shade are one face.
std::uint8_t hueOf(std::uint8_t colour) {
    switch (colour) {
    case Navy:
        return Blue;
    case Maroon:
        return Red;
    case Olive:
        return Yellow;
    case Teal:
        return Aqua;
    case Purple:
        return Fuchsia;
    case Green:
        return Lime;
    case Silver:
        return White;
    default:
        return colour;
    }
}

// Whatever crosses the divider meets its turned copy there: the pixel just below the line is the
// same cloth, face or outline as the one just above it, in every column.
TEST(CourtCardsTest, HalvesMeetAtTheDividerWithoutAJump) {
    for (const int code : CourtCodes) {
        const CardPicture& pic = card(code);
        const Frame f = frameOf(pic);
        const int left = f.left + 2, top = f.top + 2;
        std::string above, below;
        for (int x = 0; x < FigureWidth; ++x) {
            const int y = top + dividerRow(x);
            ASSERT_EQ(pic.at(left + x, y), Black) << code << " divider at column " << x;
            above += static_cast<char>('a' + hueOf(pic.at(left + x, y - 1)));
            below += static_cast<char>('a' + hueOf(pic.at(left + x, y + 1)));
        }
        EXPECT_EQ(above, below) << code << " (one letter a colour, a = black)";
    }
}

// Each court's main garment, in its suit's colour, is modelled with the partner tone of that
// colour: folds and a shadow side, not one flat fill.
struct Dress {
    int code;
    std::uint8_t main, partner;
};
constexpr Dress Dresses[] = {
    {11, Blue, Navy},      {12, Blue, Navy},  {13, Blue, Navy},      {24, Red, Maroon},
    {25, Red, Maroon},     {26, Red, Maroon}, {37, Purple, Fuchsia}, {38, Purple, Fuchsia},
    {39, Purple, Fuchsia}, {50, Teal, Aqua},  {51, Teal, Aqua},      {52, Teal, Aqua},
};

TEST(CourtCardsTest, MainGarmentIsShadedWithItsPartnerTone) {
    for (const Dress& dress : Dresses) {
        const CardPicture& pic = card(dress.code);
        const Frame f = frameOf(pic);
        int main = 0, partner = 0, touching = 0;
        for (int y = f.top + 1; y < f.bottom; ++y) {
            for (int x = f.left + 1; x < f.right; ++x) {
                main += pic.at(x, y) == dress.main;
                if (pic.at(x, y) != dress.partner) {
                    continue;
                }
                ++partner;
                touching += pic.at(x - 1, y) == dress.main || pic.at(x + 1, y) == dress.main ||
                            pic.at(x, y - 1) == dress.main || pic.at(x, y + 1) == dress.main;
            }
        }
        EXPECT_GE(main, 150) << dress.code << " has too little of its garment colour";
        EXPECT_GE(6 * partner, main) << dress.code << ": " << partner << " shaded of " << main;
        EXPECT_GE(touching, 24) << dress.code << " shade stands apart from the garment";
    }
}

} // namespace
} // namespace art
