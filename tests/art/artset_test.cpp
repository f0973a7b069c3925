// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace art {
namespace {

// The smallest box round a patch of ink.
struct Box {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// The box round all ink (anything not white) joined, side by side or corner to corner, to the
// first ink found reading rows from (x0, y0) on; at(x, y) reads the picture, and the search stays
// inside its top-left w x h pixels.
template <typename At> Box inkJoinedTo(At at, int x0, int y0, int w, int h) {
    Box box;
    std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
    std::vector<std::pair<int, int>> todo;
    for (int y = y0; y < h && todo.empty(); ++y) {
        for (int x = x0; x < w && todo.empty(); ++x) {
            if (at(x, y) != White) {
                todo.emplace_back(x, y);
                seen[static_cast<std::size_t>(y * w + x)] = true;
            }
        }
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        box.add(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                    seen[static_cast<std::size_t>(ny * w + nx)] || at(nx, ny) == White) {
                    continue;
                }
                seen[static_cast<std::size_t>(ny * w + nx)] = true;
                todo.emplace_back(nx, ny);
            }
        }
    }
    return box;
}

// The large pips of a pip card as found in the picture: the separate patches of ink between the
// corner columns, each by its box.
std::vector<Box> largePips(const CardPicture& pic) {
    constexpr int From = 11, To = CardWidth - 11;
    std::vector<bool> seen(CardWidth * CardHeight, false);
    std::vector<Box> pips;
    for (int y = 1; y < CardHeight - 1; ++y) {
        for (int x = From; x < To; ++x) {
            if (pic.at(x, y) == White || seen[y * CardWidth + x]) {
                continue;
            }
            Box& box = pips.emplace_back();
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[y * CardWidth + x] = true;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.back();
                todo.pop_back();
                box.add(cx, cy);
                for (const auto& [nx, ny] :
                     {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
                    if (nx >= From && nx < To && ny > 0 && ny < CardHeight - 1 &&
                        pic.at(nx, ny) != White && !seen[ny * CardWidth + nx]) {
                        seen[ny * CardWidth + nx] = true;
                        todo.emplace_back(nx, ny);
                    }
                }
            }
        }
    }
    return pips;
}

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
        EXPECT_EQ(ArtSet::hasCard(code), face || code == OpenGap || code == BlockedGap) << code;
    }
}

// Checked in every build type: the lookup stops before it reads past a table.
TEST_F(ArtSetTest, AskingForAPictureThatDoesNotExistStops) {
    for (const int code : {-1, 0, 1, 14, 27, 40, BlockedGap + 1, 1000}) {
        EXPECT_DEATH(set().card(code), "no picture for code " + std::to_string(code) + "\n")
            << code;
    }
    for (const int code : {0, 1, 40, OpenGap, BlockedGap, 1000}) {
        EXPECT_DEATH(set().pointer(code), "no pointer for code " + std::to_string(code) + "\n")
            << code;
    }
    for (const int size : {-16, 0, 8, 15}) {
        EXPECT_DEATH(set().desktopIcon(size), "no drawn icon fits the size " + std::to_string(size))
            << size;
    }
    EXPECT_DEATH(set().desktopIcon(17), "no even margin round the icon at size 17");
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
    for (const int code : faces()) {
        const int rank = (code - 1) % 13 + 1;
        if (rank <= 10) {
            EXPECT_EQ(largePips(set().card(code)).size(), static_cast<std::size_t>(rank)) << code;
        }
    }
}

// The 7's odd pip halfway between the top and middle rows of the side columns, the 8's two
// halfway in each half: each pip of the centre column stands midway between the side pips just
// above and just below it.
TEST_F(ArtSetTest, SevensAndEightsHaveTheirCentrePipsMidwayBetweenTheSidePips) {
    for (const int code : faces()) {
        const int rank = (code - 1) % 13 + 1;
        if (rank != 7 && rank != 8) {
            continue;
        }
        const std::vector<Box> pips = largePips(set().card(code));
        std::vector<int> sideRows; // doubled centres, to stay in whole pixels
        std::vector<int> centreRows;
        for (const Box& pip : pips) {
            (pip.left + pip.right == CardWidth - 1 ? centreRows : sideRows)
                .push_back(pip.top + pip.bottom);
        }
        ASSERT_EQ(centreRows.size(), static_cast<std::size_t>(rank - 6)) << code;
        for (const int row : centreRows) {
            EXPECT_EQ(std::count(sideRows.begin(), sideRows.end(), row), 0)
                << code << " centre pip level with the side pips";
            int above = -1, below = 2 * CardHeight;
            for (const int side : sideRows) {
                if (side < row) {
                    above = std::max(above, side);
                } else if (side > row) {
                    below = std::min(below, side);
                }
            }
            ASSERT_GE(above, 0) << code;
            ASSERT_LT(below, 2 * CardHeight) << code;
            EXPECT_EQ(2 * row, above + below) << code << " centre pip at doubled row " << row;
        }
    }
}

// The corner index touches neither the outline nor a pip: the ink joined to it, corner to corner
// included, stays inside the outline, left of the large pips and above the small pip, and it is
// centred over the small pip.
TEST_F(ArtSetTest, CornerIndexStandsFree) {
    for (const int code : faces()) {
        const CardPicture& pic = set().card(code);
        for (const bool turned : {false, true}) {
            auto at = [&](int x, int y) {
                return turned ? pic.at(CardWidth - 1 - x, CardHeight - 1 - y) : pic.at(x, y);
            };
            const Box index = inkJoinedTo(at, 2, 2, CardWidth / 2, CardHeight / 2);
            const std::string where = std::to_string(code) + (turned ? " turned" : "");
            EXPECT_GE(index.left, 2) << where;
            EXPECT_GE(index.top, 2) << where;
            EXPECT_LE(index.right, 10) << where;
            EXPECT_LE(index.bottom, 10) << where;
            Box digits, pip;
            for (int y = 2; y < 20; ++y) {
                for (int x = 1; x < 11; ++x) {
                    if (at(x, y) != White) {
                        (y <= index.bottom ? digits : pip).add(x, y);
                    }
                }
            }
            EXPECT_EQ(digits.left + digits.right, pip.left + pip.right)
                << where << " index not centred over its pip";
        }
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

struct DrawnIcon {
    int size;
    std::span<const std::uint8_t> pixels;
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
};

std::vector<DrawnIcon> drawnIcons(const ArtSet& set) {
    return {{16, set.smallIcon().pixels}, {24, set.mediumIcon().pixels}, {32, set.icon().pixels}};
}

// At every drawn size: red diamond and heart above, black club and spade below, on teal, with the
// red cross in the middle.
TEST_F(ArtSetTest, IconShowsTheFourSuitsOnTeal) {
    for (const DrawnIcon& icon : drawnIcons(set())) {
        const int s = icon.size;
        const int quarter = s * 3 / 8; // each corner, short of the cross
        auto corner = [&](int qx, int qy) {
            std::set<std::uint8_t> colours;
            for (int y = qy; y < qy + quarter; ++y) {
                for (int x = qx; x < qx + quarter; ++x) {
                    colours.insert(icon.at(x, y));
                }
            }
            return colours;
        };
        EXPECT_EQ(corner(0, 0), (std::set<std::uint8_t>{Teal, Red})) << s;
        EXPECT_EQ(corner(s - quarter, 0), (std::set<std::uint8_t>{Teal, Red})) << s;
        EXPECT_EQ(corner(0, s - quarter), (std::set<std::uint8_t>{Teal, Black})) << s;
        EXPECT_EQ(corner(s - quarter, s - quarter), (std::set<std::uint8_t>{Teal, Black})) << s;
        // How wide a suit is at its top: its first row of ink in a half of the icon.
        auto topWidth = [&](bool right, bool below, std::uint8_t ink) {
            for (int y = below ? s / 2 : 0; y < s; ++y) {
                int width = 0;
                for (int x = right ? s / 2 : 0; x < (right ? s : s / 2); ++x) {
                    width += icon.at(x, y) == ink;
                }
                if (width > 0) {
                    return width;
                }
            }
            return 0;
        };
        // The diamond and the spade come to a point at the top; the heart's lobes and the club's
        // top leaf are wider.
        EXPECT_LT(topWidth(false, false, Red), topWidth(true, false, Red)) << s;
        EXPECT_LT(topWidth(true, true, Black), topWidth(false, true, Black)) << s;
        EXPECT_EQ(icon.at(s / 2, s / 2), Red) << s;
    }
}

// Every size the desktop asks for is a drawn icon enlarged a whole number of times, pixel for
// pixel (no smoothing, no colour outside the palette); only the 22, which no drawn size divides,
// is the 16 on a teal margin.
TEST_F(ArtSetTest, DesktopIconsAreWholeNumberEnlargementsOfDrawnOnes) {
    struct Case {
        int size, drawn, times;
    };
    constexpr Case Cases[] = {{16, 16, 1}, {22, 16, 1}, {24, 24, 1},  {32, 32, 1},
                              {48, 24, 2}, {64, 32, 2}, {128, 32, 4}, {256, 32, 8}};
    ASSERT_EQ(std::size(Cases), DesktopIconSizes.size());
    for (std::size_t i = 0; i < DesktopIconSizes.size(); ++i) {
        const Case& c = Cases[i];
        const int size = c.size, drawnSize = c.drawn, times = c.times;
        ASSERT_EQ(DesktopIconSizes[i], size);
        const DesktopIcon icon = set().desktopIcon(size);
        ASSERT_EQ(icon.size, size);
        ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size));
        const std::vector<DrawnIcon> drawn = drawnIcons(set());
        const DrawnIcon& source = *std::find_if(drawn.begin(), drawn.end(),
                                                [&](const auto& d) { return d.size == drawnSize; });
        const int margin = (size - times * drawnSize) / 2;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int dx = x - margin, dy = y - margin;
                const bool inside =
                    dx >= 0 && dy >= 0 && dx < times * drawnSize && dy < times * drawnSize;
                const std::uint8_t expected =
                    inside ? source.at(dx / times, dy / times) : std::uint8_t{Teal};
                ASSERT_EQ(icon.pixels[static_cast<std::size_t>(y * size + x)], expected)
                    << size << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace art
