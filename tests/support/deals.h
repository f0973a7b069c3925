// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <cstdint>
#include <string_view>
#include <vector>

namespace gaps::test {

using Rows = std::vector<std::string_view>;

// Deals as the cards fall, aces where the gaps will be.

// No gap is blocked: the aces land behind twos and in the first column.
inline const Rows OpenDeal = {
    "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC",
    "2H AH 3H 4H 5H 6H 7H 8H 9H TH JH QH KH",
    "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
    "2D AD 3D 4D 5D 6D 7D 8D 9D TD JD QD KD",
};

// Every ace falls behind a king: stuck before the first move, and no win.
inline const Rows StuckDeal = {
    "3C 2C 4C 5C 6C 7C 8C 9C TC JC QC KC AC",
    "2H 4H 3H 5H 6H 7H 8H 9H TH JH QH KH AH",
    "3S 2S 4S 5S 6S 7S 8S 9S TS JS QS KS AS",
    "2D 3D 5D 4D 6D 7D 8D 9D TD JD QD KD AD",
};

// The positions a reshuffle of StuckDeal deals again: rows 2 and 4 keep their settled cards.
inline const std::vector<std::int16_t> StuckDealUnkept = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 26,
    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 43, 52};

// Finished as dealt: the game is won before the first move.
inline const Rows WonDeal = {
    "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC",
    "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH",
    "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS",
    "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD",
};

} // namespace gaps::test
