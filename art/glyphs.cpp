// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "glyphs.h"
#include "fault.h"

// std
#include <string_view>

namespace art {

namespace {

// Holds the suit pips in two sizes and the corner indexes as rows of text, '#' for the shape and
// '.' around it, and looks them up by suit or rank. The card faces and the 16 and 32 pixel icons
// share these maps, so a changed pixel shows in both. Callers take a map's width from its first
// row, so all rows of a map must be equally long.
constexpr std::string_view LargeClub[] = {
    "...####...", "..######..", "..######..", "...####...", ".##.##.##.",
    "##########", "##########", ".##.##.##.", "....##....", "..######..",
};
constexpr std::string_view LargeHeart[] = {
    ".###..###.", "##########", "##########", "##########", "##########",
    ".########.", "..######..", "..######..", "...####...", "....##....",
};
constexpr std::string_view LargeSpade[] = {
    "....##....", "...####...", "..######..", ".########.", "##########",
    "##########", "##########", ".##.##.##.", "....##....", "..######..",
};
constexpr std::string_view LargeDiamond[] = {
    "....##....", "...####...", "..######..", ".########.", "##########",
    "##########", ".########.", "..######..", "...####...", "....##....",
};

// On the 16 pixel icon these pips fill columns 0-6 and 9-15, and the 4-wide cross starts at column
// 6. Its corner pixels therefore land on the pips' inward corners, which are '.' in all four maps.
constexpr std::string_view SmallClub[] = {
    "..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###..",
};
constexpr std::string_view SmallHeart[] = {
    ".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#...",
};
constexpr std::string_view SmallSpade[] = {
    "...#...", "..###..", ".#####.", "#######", "#######", "##.#.##", "..###..",
};
constexpr std::string_view SmallDiamond[] = {
    "...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#...",
};

constexpr std::string_view Two[] = {
    ".###.", "##.##", "...##", "..##.", ".##..", "##...", "#####",
};
constexpr std::string_view Three[] = {
    "####.", "...##", "...##", ".###.", "...##", "...##", "####.",
};
constexpr std::string_view Four[] = {
    "...##", "..###", ".#.##", "#..##", "#####", "...##", "...##",
};
constexpr std::string_view Five[] = {
    "#####", "##...", "####.", "...##", "...##", "##.##", ".###.",
};
constexpr std::string_view Six[] = {
    ".###.", "##...", "##...", "####.", "##.##", "##.##", ".###.",
};
constexpr std::string_view Seven[] = {
    "#####", "...##", "..##.", "..##.", ".##..", ".##..", ".##..",
};
constexpr std::string_view Eight[] = {
    ".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###.",
};
constexpr std::string_view Nine[] = {
    ".###.", "##.##", "##.##", ".####", "...##", "...##", ".###.",
};
// The only index 9 wide instead of 5. cardFace halves the width to 4, starts the index at column 2
// and puts the pip at column 3; the others start at 3 with the pip at 2.
constexpr std::string_view Ten[] = {
    ".##..###.", "###.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##..###.",
};
constexpr std::string_view Jack[] = {
    "..###", "...##", "...##", "...##", "...##", "##.##", ".###.",
};
constexpr std::string_view Queen[] = {
    ".###.", "##.##", "##.##", "##.##", "##.##", ".###.", "...##",
};
constexpr std::string_view King[] = {
    "##..#", "##.##", "####.", "###..", "####.", "##.##", "##..#",
};

} // namespace

PixelMap largePip(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return LargeClub;
    case Suit::Hearts:
        return LargeHeart;
    case Suit::Spades:
        return LargeSpade;
    case Suit::Diamonds:
        return LargeDiamond;
    }
    // Reached only by a value outside the four suits; the caller still gets a full 10 x 10 map.
    return LargeClub;
}

PixelMap smallPip(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return SmallClub;
    case Suit::Hearts:
        return SmallHeart;
    case Suit::Spades:
        return SmallSpade;
    case Suit::Diamonds:
        return SmallDiamond;
    }
    return SmallClub;
}

PixelMap rankIndex(int rank) {
    static constexpr PixelMap Ranks[] = {Two,   Three, Four, Five, Six,   Seven,
                                         Eight, Nine,  Ten,  Jack, Queen, King};
    // Must come before the lookup: rank 1 would read index -1, and rank 14 index 12, one past
    // King.
    check(rank >= 2 && rank <= 13, "no corner index for rank", rank);
    // The table starts at rank 2, so rank 10 reads index 8, Ten, and rank 13 index 11, King.
    return Ranks[rank - 2];
}

} // namespace art
