// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "moves.h"

namespace gaps::test {

Moves legalMoves(const Codes& deck) {
    std::array<std::int16_t, X + 1> where{}; // position of each card code; 0 when not on the board
    for (std::int16_t p = 1; p <= Positions; ++p) {
        where[deck[p]] = p;
    }
    Moves moves;
    for (std::int16_t to = 1; to <= Positions; ++to) {
        if (deck[to] != Blank) {
            continue;
        }
        const int next = deck[to - 1] + 1; // no card at all behind a king or a gap
        if (next <= 52 && next % 13 != 1 && where[next] != 0) {
            moves.list[moves.count++] = {where[next], to};
        }
        if (to % Columns == 1) {
            for (const std::int16_t two : {2, 15, 28, 41}) {
                if (where[two] != 0) {
                    moves.list[moves.count++] = {where[two], to};
                }
            }
        }
    }
    return moves;
}

} // namespace gaps::test
