// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"

// std
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace art {
namespace {

class ArtSetTest : public ::testing::Test {
protected:
    static std::vector<int> faces() {
        std::vector<int> out;
        for (int code = 1; code <= 52; ++code) {
            if (code % 13 != 1) {
                out.push_back(code);
            }
        }
        return out;
    }
    // Composed once for the whole suite.
    static const ArtSet& set() {
        static const ArtSet composed;
        return composed;
    }
};

TEST_F(ArtSetTest, CodesWithPictures) {
    for (int code = 0; code <= 60; ++code) {
        const bool face = code >= 2 && code <= 52 && code % 13 != 1;
        EXPECT_EQ(ArtSet::hasPointer(code), face) << code;
        EXPECT_EQ(ArtSet::hasCard(code), face || code == 53 || code == 54) << code;
    }
}

TEST_F(ArtSetTest, AskingForAPictureThatDoesNotExistIsCaught) {
    for (const int code : {0, 1, 14, 27, 40}) {
        EXPECT_DEBUG_DEATH(set().card(code), "no picture") << code;
    }
    EXPECT_DEBUG_DEATH(set().pointer(OpenGap), "no pointer");
}

TEST_F(ArtSetTest, EveryCardAndGapHasTheRoundedOutline) {
    std::vector<int> codes = faces();
    codes.insert(codes.end(), {OpenGap, BlockedGap});
    for (const int code : codes) {
        const CardPicture& pic = set().card(code);
        for (int x = 0; x < CardWidth; ++x) {
            for (int y = 0; y < CardHeight; ++y) {
                ASSERT_LT(pic.at(x, y), 16) << code;
                const bool edgeX = x == 0 || x == CardWidth - 1;
                const bool edgeY = y == 0 || y == CardHeight - 1;
                if (edgeX && edgeY) {
                    ASSERT_EQ(pic.at(x, y), Green) << code << " corner " << x << "," << y;
                } else if (edgeX || edgeY) {
                    ASSERT_EQ(pic.at(x, y), Black) << code << " outline " << x << "," << y;
                }
            }
        }
        for (const auto& [x, y] : {std::pair{1, 1},
                                   {CardWidth - 2, 1},
                                   {1, CardHeight - 2},
                                   {CardWidth - 2, CardHeight - 2}}) {
            EXPECT_EQ(pic.at(x, y), Black) << code << " inside corner " << x << "," << y;
        }
    }
}

TEST_F(ArtSetTest, OpenGapIsAGreenField) {
    const CardPicture& pic = set().card(OpenGap);
    for (int y = 1; y < CardHeight - 1; ++y) {
        for (int x = 1; x < CardWidth - 1; ++x) {
            const bool insideCorner =
                (x == 1 || x == CardWidth - 2) && (y == 1 || y == CardHeight - 2);
            ASSERT_EQ(pic.at(x, y), insideCorner ? Black : Green) << x << "," << y;
        }
    }
}

// Each row of the 48 x 48 square at columns 6-53, rows 15-62 crosses each bar in seven red pixels
// edged by one maroon pixel either side; red wins where one bar's edge meets the other bar.
TEST_F(ArtSetTest, BlockedGapIsTheOpenGapWithTheRedCross) {
    const CardPicture& pic = set().card(BlockedGap);
    const CardPicture& open = set().card(OpenGap);
    for (int y = 0; y < CardHeight; ++y) {
        for (int x = 0; x < CardWidth; ++x) {
            std::uint8_t expected = open.at(x, y);
            if (x >= 6 && x <= 53 && y >= 15 && y <= 62) {
                const int row = y - 15;
                std::set<int> red, maroon;
                for (const int centre : {6 + row, 53 - row}) {
                    for (int dx = -3; dx <= 3; ++dx) {
                        red.insert(centre + dx);
                    }
                    maroon.insert(centre - 4);
                    maroon.insert(centre + 4);
                }
                if (red.count(x) != 0) {
                    expected = Red;
                } else if (maroon.count(x) != 0) {
                    expected = Maroon;
                }
            }
            ASSERT_EQ(pic.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(ArtSetTest, PointerIsTheCardsTopLeftCorner) {
    for (const int code : faces()) {
        const PointerPicture& pointer = set().pointer(code);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                ASSERT_EQ(pointer.at(x, y), set().card(code).at(x, y)) << code;
            }
        }
        EXPECT_EQ(pointer.at(0, 0), Green);
    }
}

TEST_F(ArtSetTest, FacesDifferAndWearTheirSuitsColour) {
    std::set<decltype(CardPicture::pixels)> seen;
    for (const int code : faces()) {
        const CardPicture& pic = set().card(code);
        EXPECT_TRUE(seen.insert(pic.pixels).second) << code;
        const int suit = (code - 1) / 13;
        const bool red = suit == 1 || suit == 3;
        // The corner index and its pip, inside the outline, are all suit ink or white.
        std::set<std::uint8_t> corner;
        for (int y = 2; y < 20; ++y) {
            for (int x = 2; x < 10; ++x) {
                corner.insert(pic.at(x, y));
            }
        }
        EXPECT_EQ(corner, (std::set<std::uint8_t>{White, red ? Red : Black})) << code;
    }
}

TEST_F(ArtSetTest, PipCardsShowTheirRankInPips) {
    // Count the separate large pips of each pip card by the ink blobs outside the corners.
    for (const int code : faces()) {
        const int rank = (code - 1) % 13 + 1;
        if (rank > 10) {
            continue;
        }
        const CardPicture& pic = set().card(code);
        std::vector<int> label(CardWidth * CardHeight, 0);
        int blobs = 0;
        for (int y = 0; y < CardHeight; ++y) {
            for (int x = 11; x < CardWidth - 11; ++x) {
                if (pic.at(x, y) == White || pic.at(x, y) == Green || label[y * CardWidth + x]) {
                    continue;
                }
                if (y == 0 || y == CardHeight - 1) {
                    continue;
                }
                ++blobs;
                std::vector<std::pair<int, int>> todo{{x, y}};
                label[y * CardWidth + x] = blobs;
                while (!todo.empty()) {
                    const auto [cx, cy] = todo.back();
                    todo.pop_back();
                    for (const auto& [nx, ny] :
                         {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
                        if (nx >= 11 && nx < CardWidth - 11 && ny > 0 && ny < CardHeight - 1 &&
                            pic.at(nx, ny) != White && label[ny * CardWidth + nx] == 0) {
                            label[ny * CardWidth + nx] = blobs;
                            todo.emplace_back(nx, ny);
                        }
                    }
                }
            }
        }
        EXPECT_EQ(blobs, rank) << code;
    }
}

TEST_F(ArtSetTest, CourtCardsHaveFiguresInTheDressColours) {
    for (const int code : faces()) {
        const int rank = (code - 1) % 13 + 1;
        if (rank < 11) {
            continue;
        }
        std::set<std::uint8_t> colours(set().card(code).pixels.begin(),
                                       set().card(code).pixels.end());
        EXPECT_GE(colours.size(), 6U) << code; // a figure, not a plain pip card
        EXPECT_TRUE(colours.count(Yellow)) << code;
    }
}

TEST_F(ArtSetTest, IconShowsTheFourSuitsOnTeal) {
    const IconPicture& icon = set().icon();
    EXPECT_EQ(icon.at(0, 0), Teal);
    EXPECT_EQ(icon.at(31, 31), Teal);
    auto quadrant = [&](int qx, int qy) {
        std::set<std::uint8_t> colours;
        for (int y = qy; y < qy + 12; ++y) {
            for (int x = qx; x < qx + 12; ++x) {
                colours.insert(icon.at(x, y));
            }
        }
        return colours;
    };
    EXPECT_EQ(quadrant(0, 0), (std::set<std::uint8_t>{Teal, Red}));
    EXPECT_EQ(quadrant(20, 0), (std::set<std::uint8_t>{Teal, Red}));
    EXPECT_EQ(quadrant(0, 20), (std::set<std::uint8_t>{Teal, Black}));
    EXPECT_EQ(quadrant(20, 20), (std::set<std::uint8_t>{Teal, Black}));
    // Diamond left, heart right: the heart's lobes fill its top corners, the diamond's tip not.
    EXPECT_EQ(icon.at(3, 4), Teal);
    EXPECT_EQ(icon.at(19, 4), Red);
    EXPECT_EQ(icon.at(15, 15), Red); // the cross in the middle
}

} // namespace
} // namespace art
