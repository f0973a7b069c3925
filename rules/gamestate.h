// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <array>
#include <cstdint>

namespace gaps {

// Card codes: 1-13 clubs, 14-26 hearts, 27-39 spades, 40-52 diamonds (ace first, king last).
inline constexpr std::int16_t Blank = 53; // an open gap
inline constexpr std::int16_t X = 54;     // a gap that can never be filled
inline constexpr std::int16_t Positions = 52;
inline constexpr std::int16_t Columns = 13;
inline constexpr std::int16_t True = -1; // the one truth value, as Holding stores it

// Every array has a slot 0 that exists and is never written, so position 1's left neighbour
// reads as "nothing".
using Codes = std::array<std::int16_t, Positions + 1>;
using Flags = std::array<std::uint8_t, Positions + 1>;

// The whole game: all zero until the first new game.
struct GameState {
    Codes Deck{};
    Flags Dealt{};
    Codes NewDeck{};
    Flags Changed{};
    std::int16_t HeldCard = 0;
    std::int16_t HeldPos = 0;
    std::int16_t Holding = 0;
    std::int16_t Attempts = 0;
};

} // namespace gaps
