// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "screenboard.h"

// std
#include <optional>
#include <utility>
#include <vector>

// A move on a board read from the screen, as (from, to).
using Move = std::pair<int, int>;

// Every legal move: a card that follows the left neighbour of a gap, or a two for a gap in the
// first column.
std::vector<Move> legalMoves(const ScreenBoard::Board& board);
// The first of them; nothing when the board is stuck.
std::optional<Move> legalMove(const ScreenBoard::Board& board);
