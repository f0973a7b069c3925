// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "gamestate.h"

// std
#include <array>
#include <cstddef>

namespace gaps::test {

struct Move {
    std::int16_t from;
    std::int16_t to;
};

// At most four gaps, each taking its follower and, in the first column, up to four twos.
struct Moves {
    std::array<Move, 20> list{};
    std::size_t count = 0;

    const Move* begin() const { return list.data(); }
    const Move* end() const { return list.data() + count; }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const Move& operator[](std::size_t i) const { return list[i]; }
};

// Every legal move on the board: the card that follows a gap's left neighbour in its suit, or a
// two into a first-column gap.
Moves legalMoves(const Codes& deck);

} // namespace gaps::test
