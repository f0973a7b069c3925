// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "icon.h"
#include "glyphs.h"
#include "pixelmap.h"

// std
#include <string_view>

namespace art {

namespace {

// The suits at 8 x 8 for the medium icon, where the card's 10 x 10 pips would leave no teal.
constexpr std::string_view MediumDiamond[] = {
    "...##...", "..####..", ".######.", "########", "########", ".######.", "..####..", "...##...",
};
constexpr std::string_view MediumHeart[] = {
    ".##..##.", "########", "########", "########", ".######.", "..####..", "..####..", "...##...",
};
constexpr std::string_view MediumClub[] = {
    "..####..", "..####..", ".#.##.#.", "########", "########", ".#.##.#.", "...##...", "..####..",
};
constexpr std::string_view MediumSpade[] = {
    "...##...", "..####..", ".######.", "########", "########", ".#.##.#.", "...##...", "..####..",
};

constexpr std::string_view SmallCross[] = {
    "R..R",
    ".RR.",
    ".RR.",
    "R..R",
};
constexpr std::string_view MediumCross[] = {
    "R....R", "......", "..RR..", "..RR..", "......", "R....R",
};
constexpr std::string_view LargeCross[] = {
    "R......R", "........", "..R..R..", "...RR...", "...RR...", "..R..R..", "........", "R......R",
};

// The four suits in the corners of the icon, red above and black below, and the cross between.
template <int S>
Picture<S, S> drawIcon(int margin, PixelMap diamond, PixelMap heart, PixelMap club, PixelMap spade,
                       PixelMap cross) {
    Picture<S, S> icon;
    icon.fill(Teal);
    const int far = S - margin - static_cast<int>(heart[0].size());
    const int low = S - margin - static_cast<int>(club.size());
    stamp(icon, diamond, {margin, margin}, {Red});
    stamp(icon, heart, {far, margin}, {Red});
    stamp(icon, club, {margin, low}, {Black});
    stamp(icon, spade, {far, low}, {Black});
    const int mid = (S - static_cast<int>(cross.size())) / 2;
    stamp(icon, cross, {mid, mid});
    return icon;
}

} // namespace

SmallIconPicture smallGameIcon() {
    // The corner index's pips, edge to edge: at 16 px a margin would cost the suits their shape.
    return drawIcon<16>(0, smallPip(Suit::Diamonds), smallPip(Suit::Hearts), smallPip(Suit::Clubs),
                        smallPip(Suit::Spades), SmallCross);
}

MediumIconPicture mediumGameIcon() {
    return drawIcon<24>(2, MediumDiamond, MediumHeart, MediumClub, MediumSpade, MediumCross);
}

IconPicture gameIcon() {
    return drawIcon<32>(3, largePip(Suit::Diamonds), largePip(Suit::Hearts), largePip(Suit::Clubs),
                        largePip(Suit::Spades), LargeCross);
}

} // namespace art
