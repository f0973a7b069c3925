// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "gamestate.h"

// std
#include <string>
#include <string_view>
#include <vector>

namespace gaps::test {

// A board written as it looks: four rows of 13 cells, each "2C".."KD" (rank A 2-9 T J Q K, suit
// C H S D), "__" for an open gap and "XX" for a blocked one, separated by spaces.
Codes parseBoard(const std::vector<std::string_view>& rows);
std::string cardName(std::int16_t code);
// The board in the same notation, one row per line.
std::string formatBoard(const Codes& deck);

} // namespace gaps::test
